// Flat BASE model: struct array descriptions, the conversion from the
// file-shaped model, the derived baseline tag list and the alignment of the
// scripts' base values with it.
#include <cstdlib>
#include <cstring>

#include "ttbase.h"
#include "ttlistinfo.h"
#include "ttutil.h"
#include "zynmalloc.h"

// ---------------------------------------------------------------- descriptions

ste_info *TTBaseTable_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct)
        return nullptr;
    TTBaseTable *t = static_cast<TTBaseTable *>(pstruct);
    // The two axis lists are reached by index, 0 for horizontal and 1 for vertical, and every
    // other index gives null. Each call hands on to the list's own description, so nested arrays
    // are described one level at a time: axis list, script entry, value or extents list, entry,
    // device adjustments.
    if (index == 0)
        return TTBaseAxisList_info(&t->HorizAxis, 0, pinfo, fl);
    if (index == 1)
        return TTBaseAxisList_info(&t->VertAxis, 0, pinfo, fl);
    return nullptr;
}

ste_info *TTBaseAxisList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    TTBaseAxisList *l = static_cast<TTBaseAxisList *>(pstruct);
    // Ties the 16-bit count and the entries pointer together with the description, comparison and
    // initializer of one script entry. The list is a struct's only array, hence the null for an
    // index other than 0.
    return ttListInfo(&l->count, &l->entries, TTBaseAxisEntry_info, TTBaseAxisEntry_comp, TTBaseAxisEntry_init,
                      pinfo, fl);
}

// A script entry owns two arrays: index 0 is its base values, index 1 its extents. A new array
// member of the struct needs an index here, or whole-table operations built on these descriptions
// would not see it.
ste_info *TTBaseAxisEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct)
        return nullptr;
    TTBaseAxisEntry *e = static_cast<TTBaseAxisEntry *>(pstruct);
    if (index == 0)
        return TTBaseValueList_info(&e->baseValues, 0, pinfo, fl);
    if (index == 1)
        return TTBaseExtentsList_info(&e->baseExtents, 0, pinfo, fl);
    return nullptr;
}

ste_info *TTBaseValueList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    TTBaseValueList *l = static_cast<TTBaseValueList *>(pstruct);
    return ttListInfo(&l->count, &l->entries, TTBaseValueEntry_info, TTBaseValueEntry_comp, TTBaseValueEntry_init,
                      pinfo, fl);
}

ste_info *TTBaseExtentsList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    TTBaseExtentsList *l = static_cast<TTBaseExtentsList *>(pstruct);
    return ttListInfo(&l->count, &l->entries, TTBaseExtentsEntry_info, TTBaseExtentsEntry_comp,
                      TTBaseExtentsEntry_init, pinfo, fl);
}

ste_info *TTBaseValueEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    // The entry owns no array itself; the device adjustments inside its value are the only nested
    // data, so the description passes straight through to the value.
    return TTBaseValue_info(&static_cast<TTBaseValueEntry *>(pstruct)->val, 0, pinfo, fl);
}

// Minimum and maximum each carry their own device adjustments, so an extents entry has two nested
// arrays, index 0 and 1.
ste_info *TTBaseExtentsEntry_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct)
        return nullptr;
    TTBaseExtentsEntry *e = static_cast<TTBaseExtentsEntry *>(pstruct);
    if (index == 0)
        return TTBaseValue_info(&e->min, 0, pinfo, fl);
    if (index == 1)
        return TTBaseValue_info(&e->max, 0, pinfo, fl);
    return nullptr;
}

ste_info *TTBaseValue_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    if (!pstruct || index != 0)
        return nullptr;
    LayoutDeviceTable *d = &static_cast<TTBaseValue *>(pstruct)->device;
    // Device entries are the innermost level: they get no nested description, no comparison and no
    // initializer.
    return ttListInfo(&d->numentries, &d->entries, nullptr, nullptr, nullptr, pinfo, fl);
}

namespace {
int tagCmp(uint32_t a, uint32_t b)
{
    // The result is reduced to -1, 0 or 1, so the comparators below can test it for zero and
    // return it directly as an int.
    int32_t c = uint32TagCompare(a, b, 1);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
} // namespace

int TTBaseAxisEntry_comp(const void *a, const void *b)
{
    const TTBaseAxisEntry *x = static_cast<const TTBaseAxisEntry *>(a);
    const TTBaseAxisEntry *y = static_cast<const TTBaseAxisEntry *>(b);
    int c = tagCmp(x->scriptTag, y->scriptTag);
    // Entries of the same script are told apart by their default baseline tag; the values and
    // extents play no part in the order.
    return c ? c : tagCmp(x->defaultTag, y->defaultTag);
}

int TTBaseValueEntry_comp(const void *a, const void *b)
{
    return tagCmp(static_cast<const TTBaseValueEntry *>(a)->tag, static_cast<const TTBaseValueEntry *>(b)->tag);
}

int TTBaseExtentsEntry_comp(const void *a, const void *b)
{
    const TTBaseExtentsEntry *x = static_cast<const TTBaseExtentsEntry *>(a);
    const TTBaseExtentsEntry *y = static_cast<const TTBaseExtentsEntry *>(b);
    int c = tagCmp(x->langTag, y->langTag);
    // The language decides first and the feature second, so sorting keeps all extents of one
    // language together.
    return c ? c : tagCmp(x->featTag, y->featTag);
}

void TTBaseValue_init(void *pstruct, int fl)
{
    // Format 0 would mean "no value", so a newly made value starts as format 1, a plain
    // coordinate. Calls with another flag change nothing.
    if (pstruct && fl == STE_FL_INI)
        static_cast<TTBaseValue *>(pstruct)->format = 1;
}

void TTBaseValueEntry_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    TTBaseValueEntry *e = static_cast<TTBaseValueEntry *>(pstruct);
    e->tag = (uint32_t)strToInt32("romn");
    TTBaseValue_init(&e->val, fl);
}

void TTBaseExtentsEntry_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    // Both tags are left as they are; only the two values are given a format.
    TTBaseExtentsEntry *e = static_cast<TTBaseExtentsEntry *>(pstruct);
    TTBaseValue_init(&e->min, fl);
    TTBaseValue_init(&e->max, fl);
}

void TTBaseAxisEntry_init(void *pstruct, int fl)
{
    if (!pstruct || fl != STE_FL_INI)
        return;
    TTBaseAxisEntry *e = static_cast<TTBaseAxisEntry *>(pstruct);
    e->scriptTag = (uint32_t)strToInt32("latn");
    e->defaultTag = (uint32_t)strToInt32("romn");
}

// ---------------------------------------------------------------- whole table

namespace {
// Presents the table as an array of one element, so the generic struct array functions can walk
// everything below it. The const is cast away because the view holds a plain pointer; copy and
// deflate use such a view of a const table as their source.
ste_info tableView(const TTBaseTable *t)
{
    ste_info v;
    ste_set(1, const_cast<TTBaseTable *>(t), sizeof(TTBaseTable), TTBaseTable_info, nullptr, nullptr, &v);
    return v;
}
} // namespace

void ttbaseBaseTableFree(TTBaseTable *pTable)
{
    if (!pTable)
        return;
    ste_info v = tableView(pTable);
    // Releases what the table holds, not the TTBaseTable struct, which may be a caller's own
    // variable. SfntFreeIntBaseFlat frees the struct as well.
    ste_free(&v, 0);
}

int ttbaseBaseTableCopy(TTBaseTable *to, const TTBaseTable *from)
{
    if (!to || !from)
        return STE_NO_PSTRUCT_ERR;
    ste_info t = tableView(to), f = tableView(from);
    return ste_copy(&t, &f, 0);
}

int ttbaseBaseTableDeflate(void *to, size_t *plto, const TTBaseTable *pTable)
{
    if (!pTable)
        return STE_NO_PSTRUCT_ERR;
    ste_info f = tableView(pTable);
    return ste_deflate(to, plto, &f);
}

int ttbaseBaseTableInflate(TTBaseTable *pTable, const void *from, size_t *plfrom)
{
    if (!pTable)
        return STE_NO_PSTRUCT_ERR;
    ste_info t = tableView(pTable);
    return ste_inflate(&t, from, plfrom);
}

void SfntFreeIntBaseFlat(TTBaseTable **ppTTBaseTable)
{
    if (!ppTTBaseTable || !*ppTTBaseTable)
        return;
    ttbaseBaseTableFree(*ppTTBaseTable);
    free(*ppTTBaseTable);
    *ppTTBaseTable = nullptr;
}

// ---------------------------------------------------------------- reading

namespace {

int16_t flatDevice(const LayoutDeviceTable &from, LayoutDeviceTable *to)
{
    // With nothing to copy, the target keeps its zeroed, empty state.
    if (!from.numentries || !from.entries)
        return TT_OK;
    to->entries = static_cast<LayoutDeviceEntry *>(zynmalloc(from.numentries * sizeof(LayoutDeviceEntry)));
    if (!to->entries)
        return TT_NO_MEM_AVAIL;
    memcpy(to->entries, from.entries, from.numentries * sizeof(LayoutDeviceEntry));
    // The count is set only once the entries exist, so a failed allocation leaves a target that
    // can still be freed.
    to->numentries = from.numentries;
    return TT_OK;
}

// A coordinate the flat model holds: an offset to a BaseCoord record of a
// format (one of format 0 is absent, as the writer writes it: offset 0).
bool present(const BaselineFormat &b) { return b.Offset && b.BaseCoordFormat; }

// Expects a zeroed *v: format 1 writes only the coordinate, and the glyph, point and device
// members keep their zeros.
int16_t flatValue(const BaselineFormat &b, TTBaseValue *v)
{
    v->format = present(b) ? b.BaseCoordFormat : 0;
    if (!b.pFormatStruct)
        return TT_OK;
    switch (b.BaseCoordFormat) {
    case 1:
        v->value = static_cast<const BaseCoordFormat1 *>(b.pFormatStruct)->Coordinate;
        break;
    case 2: {
        const BaseCoordFormat2 *f = static_cast<const BaseCoordFormat2 *>(b.pFormatStruct);
        v->value = f->Coordinate;
        v->gid = f->ReferenceGlyph;
        v->point = f->BaseCoordPoint;
        break;
    }
    case 3:
        v->value = static_cast<const BaseCoordFormat3 *>(b.pFormatStruct)->Coordinate;
        // The adjustments are copied, not shared, because the file-shaped model is freed after the
        // conversion. This is the only case that can fail.
        return flatDevice(static_cast<const BaseCoordFormat3 *>(b.pFormatStruct)->device, &v->device);
    }
    return TT_OK;
}

bool hasCoord(const MinMaxTable &m) { return present(m.MinCoord) || present(m.MaxCoord); }

// The feature records of a MinMax table that the flat model can hold: a
// feature tag of 0 (no tag; damage) would stand for the language's own
// extents there, so such a record is left out.
uint32_t featureRecords(const MinMaxTable &m)
{
    uint32_t n = 0;
    for (uint32_t k = 0; m.pFeatMMR && k < m.FeatMinMaxCount; ++k)
        n += m.pFeatMMR[k].FeatureTableTag != 0;
    return n;
}

// Extents entries of one MinMax table of language lang (0 = default).
// The default's own entry exists when a coordinate is there; a language
// keeps its own entry also when it has nothing else, so that its language
// system record survives.
uint32_t extentsCount(const MinMaxTable &m, bool present, bool isLanguage)
{
    // Without a MinMax table the default gives no entry, but a language still gives one. With a
    // table, a language with a minimum, no maximum and two feature records, one of tag 0, gives 1
    // + 1 = 2 entries; a language with three tagged features and no coordinates of its own gives
    // just 3.
    if (!present)
        return isLanguage ? 1 : 0;
    uint32_t n = featureRecords(m);
    if (hasCoord(m) || (isLanguage && n == 0))
        ++n;
    return n;
}

// Appends the entries that extentsCount counted. The two must apply the same conditions, since the
// caller sizes the array from the count and nothing here checks for room.
int16_t extentsFill(const MinMaxTable &m, bool present, bool isLanguage, uint32_t lang, TTBaseExtentsList *l)
{
    int16_t st = TT_OK;
    // Remembers the first error and lets the filling go on.
    auto keep = [&st](int16_t s) {
        if (s && !st)
            st = s;
    };
    // A MinMax offset of 0 means no table was read, so its feature records are not visited.
    uint32_t nf = present && m.pFeatMMR ? m.FeatMinMaxCount : 0;
    // The table's own entry comes before its feature entries and keeps featTag 0, which marks it
    // as the language's own extents.
    if ((present && hasCoord(m)) || (isLanguage && (!present || featureRecords(m) == 0))) {
        // The count rises with each entry taken, so after an error it covers exactly the entries
        // that were started and freeing reaches their device data.
        TTBaseExtentsEntry &e = l->entries[l->count++];
        e.langTag = lang;
        if (present) {
            keep(flatValue(m.MinCoord, &e.min));
            keep(flatValue(m.MaxCoord, &e.max));
        }
    }
    for (uint32_t k = 0; k < nf; ++k) {
        if (m.pFeatMMR[k].FeatureTableTag == 0)
            continue;
        TTBaseExtentsEntry &e = l->entries[l->count++];
        e.langTag = lang;
        e.featTag = m.pFeatMMR[k].FeatureTableTag;
        keep(flatValue(m.pFeatMMR[k].MinCoord, &e.min));
        keep(flatValue(m.pFeatMMR[k].MaxCoord, &e.max));
    }
    return st;
}

int16_t flatAxis(const AxisTable &a, TTBaseAxisList *l)
{
    const BaseScriptListTable &sl = a.BasScriLisTab;
    const BaseTagListTable &tl = a.BasTagLisTab;
    uint16_t n = sl.BSR ? sl.BaseScriptCount : 0;
    if (!n)
        return TT_OK;
    l->entries = static_cast<TTBaseAxisEntry *>(zynmalloc(n * sizeof(TTBaseAxisEntry)));
    if (!l->entries)
        return TT_NO_MEM_AVAIL;
    // Set before the entries are filled: they start zeroed, so when a later step fails the caller
    // can free the whole list, finished or not.
    l->count = n;
    // An index outside the tag list gives tag 0 instead of reading past it: with three tags, a
    // DefaultIndex of 5 gives 0.
    auto tagAt = [&](uint32_t i) { return tl.BaselineTag && i < tl.BaseTagCount ? tl.BaselineTag[i] : 0u; };
    for (uint16_t i = 0; i < n; ++i) {
        const BaseScriptRecord &r = sl.BSR[i];
        const BaseScriptTable &s = r.BST;
        TTBaseAxisEntry &e = l->entries[i];
        e.scriptTag = r.tag;
        e.defaultTag = s.BaseValues ? tagAt(s.BVT.DefaultIndex) : 0;
        uint16_t nv = s.BVT.pBLF ? s.BVT.BaseCoordCount : 0;
        // Summed in 32 bits because the total can pass the list's 16-bit count: 300 languages of
        // 300 tagged features each already make 90000 entries.
        uint32_t ne = extentsCount(s.MMT, s.DefaultMinMax != 0, false);
        uint16_t nl = s.BasLanSysRec ? s.BaseLangSysCount : 0;
        // A language record of tag 0 (no tag; damage) would stand for the
        // script's default in the flat model: it is left out.
        for (uint16_t j = 0; j < nl; ++j)
            if (s.BasLanSysRec[j].tag != 0)
                ne += extentsCount(s.BasLanSysRec[j].MMT, s.BasLanSysRec[j].MinMax != 0, true);
        // Must come before the allocation and the filling, where the count would wrap.
        if (ne > 0xFFFF)
            return TT_SYNTAX_ERR;
        if (nv) {
            e.baseValues.entries = static_cast<TTBaseValueEntry *>(zynmalloc(nv * sizeof(TTBaseValueEntry)));
            if (!e.baseValues.entries)
                return TT_NO_MEM_AVAIL;
            e.baseValues.count = nv;
            for (uint16_t k = 0; k < nv; ++k) {
                // Base values carry no tag in the file; the k-th value belongs to the k-th tag of
                // the axis's list. From here on the tag, not the position, identifies the value.
                e.baseValues.entries[k].tag = tagAt(k);
                if (int16_t st = flatValue(s.BVT.pBLF[k], &e.baseValues.entries[k].val))
                    return st;
            }
        }
        if (ne) {
            e.baseExtents.entries = static_cast<TTBaseExtentsEntry *>(zynmalloc(ne * sizeof(TTBaseExtentsEntry)));
            if (!e.baseExtents.entries)
                return TT_NO_MEM_AVAIL;
            // extentsFill raises baseExtents.count from 0 itself. The default's entries go first,
            // then the languages in record order, skipping the same tag 0 records that were
            // skipped in the count.
            int16_t st = extentsFill(s.MMT, s.DefaultMinMax != 0, false, 0, &e.baseExtents);
            for (uint16_t j = 0; !st && j < nl; ++j)
                if (s.BasLanSysRec[j].tag != 0)
                    st = extentsFill(s.BasLanSysRec[j].MMT, s.BasLanSysRec[j].MinMax != 0, true, s.BasLanSysRec[j].tag,
                                     &e.baseExtents);
            if (st)
                return st;
        }
    }
    return TT_OK;
}

} // namespace

int16_t SfntExtIntBaseFlat(const uint8_t *ext, TTBaseTable **ppTTBaseTable, uint32_t lext)
{
    if (!ppTTBaseTable)
        return TT_SYNTAX_ERR;
    *ppTTBaseTable = nullptr;
    TTBaseTable *t = static_cast<TTBaseTable *>(zynmalloc(sizeof(TTBaseTable)));
    if (!t)
        return TT_NO_MEM_AVAIL;
    SfntBaseTable *b = nullptr;
    int16_t st = SfntExtIntBase(ext, &b, lext);
    if (!st) {
        t->version = b->version;
        st = flatAxis(b->HorAxisTable, &t->HorizAxis);
        if (!st)
            st = flatAxis(b->VerAxisTable, &t->VertAxis);
    }
    // The file-shaped model is only a stepping stone and goes on success and failure alike; the
    // flat table holds its own copies.
    SfntFreeIntBase(&b);
    if (st) {
        // Also frees an axis that was converted completely or in part before the error.
        SfntFreeIntBaseFlat(&t);
        return st;
    }
    *ppTTBaseTable = t;
    return TT_OK;
}

// ---------------------------------------------------------------- tag list and fix-ups

int16_t ttbaseAxisTagList(const TTBaseAxisList *pAxis, BaseTagListTable *pTags)
{
    if (!pTags)
        return TT_SYNTAX_ERR;
    // Cleared before anything can fail, so callers may free BaselineTag whatever the status.
    pTags->BaseTagCount = 0;
    pTags->BaselineTag = nullptr;
    if (!pAxis || !pAxis->entries || !pAxis->count)
        return TT_OK;
    size_t n = 0;
    for (uint16_t i = 0; i < pAxis->count; ++i) {
        const TTBaseAxisEntry &e = pAxis->entries[i];
        if ((e.baseValues.count && !e.baseValues.entries) || (e.baseExtents.count && !e.baseExtents.entries))
            return TT_SYNTAX_ERR;
        // One default tag plus the value tags of each script, repeats included. This is an upper
        // bound for the list and at least 1, as an empty axis has already returned.
        n += 1 + e.baseValues.count;
    }
    uint32_t *tags = static_cast<uint32_t *>(zynmalloc(n * sizeof(uint32_t)));
    if (!tags)
        return TT_NO_MEM_AVAIL;
    size_t k = 0;
    for (uint16_t i = 0; i < pAxis->count; ++i) {
        const TTBaseAxisEntry &e = pAxis->entries[i];
        tags[k++] = e.defaultTag;
        for (uint16_t j = 0; j < e.baseValues.count; ++j)
            tags[k++] = e.baseValues.entries[j].tag;
    }
    // Sorting brings equal tags next to each other, which the next loop relies on.
    qsort(tags, n, sizeof(uint32_t), [](const void *a, const void *b) {
        return tagCmp(*static_cast<const uint32_t *>(a), *static_cast<const uint32_t *>(b));
    });
    // Drops repeats in place. The write position m never passes the read position i, so no unread
    // tag is overwritten. Two scripts that both have default romn and values hang and romn collect
    // 6 tags and keep 2.
    size_t m = 0;
    for (size_t i = 0; i < n; ++i)
        if (m == 0 || tags[m - 1] != tags[i])
            tags[m++] = tags[i];
    // Only the distinct tags have to fit the 16-bit count; n itself may be larger.
    if (m > 0xFFFF) {
        free(tags);
        return TT_SYNTAX_ERR;
    }
    pTags->BaseTagCount = (uint16_t)m;
    pTags->BaselineTag = tags;
    return TT_OK;
}

namespace {

// Rebuilds a value list so that entry i belongs to tag i. With tags hang, ideo, romn and values
// romn = 0, hang = -120, the result is hang = -120, ideo = 0 as a new format 1 value, romn = 0.
// Values whose tag is not in the list are dropped, and an empty tag list empties the values.
int16_t alignValues(TTBaseValueList *pValues, const BaseTagListTable &tags)
{
    if (!pValues || (pValues->count && !pValues->entries))
        return TT_SYNTAX_ERR;
    uint16_t n = tags.BaselineTag ? tags.BaseTagCount : 0;
    TTBaseValueEntry *fresh = nullptr;
    if (n) {
        // Allocated before the old entries are touched, so running out of memory leaves the list
        // unchanged.
        fresh = static_cast<TTBaseValueEntry *>(zynmalloc(n * sizeof(TTBaseValueEntry)));
        if (!fresh)
            return TT_NO_MEM_AVAIL;
    }
    for (uint16_t i = 0; i < n; ++i) {
        fresh[i].tag = tags.BaselineTag[i];
        fresh[i].val.format = 1;
        // The tag list has no repeats, so the first entry with a tag is
        // moved at most once.
        for (uint16_t j = 0; j < pValues->count; ++j) {
            TTBaseValueEntry &old = pValues->entries[j];
            if (old.tag == tags.BaselineTag[i]) {
                fresh[i].val = old.val; // moved with its device entries
                // The new entry now owns the adjustments; without clearing the old pointer, the
                // loop below would free them under it.
                old.val.device.entries = nullptr;
                old.val.device.numentries = 0;
                break;
            }
        }
    }
    // Releases the adjustments of entries that were not moved: those of unlisted tags and later
    // repeats of a tag.
    for (uint16_t j = 0; j < pValues->count; ++j)
        LayoutDeviceTableFree(&pValues->entries[j].val.device);
    free(pValues->entries);
    pValues->entries = fresh;
    pValues->count = n;
    return TT_OK;
}

} // namespace

int16_t ttbaseFixupBaseValues(TTBaseValueList *pValues, const TTBaseAxisList *pAxis, const BaseTagListTable *pTags)
{
    if (!pValues)
        return TT_OK;
    // A given tag list is borrowed and stays the caller's. Without one, the list is derived from
    // the axis and freed here.
    if (pTags)
        return alignValues(pValues, *pTags);
    BaseTagListTable t;
    int16_t st = ttbaseAxisTagList(pAxis, &t);
    if (!st)
        st = alignValues(pValues, t);
    free(t.BaselineTag);
    return st;
}

int16_t ttbaseFixupAxisBaseValues(TTBaseAxisList *pAxis)
{
    if (!pAxis)
        return TT_OK;
    BaseTagListTable t;
    // The list is built once, before any script changes, and shared by all of them. Afterwards
    // every script has the same number of values in the same tag order, so one index means the
    // same baseline throughout the axis.
    int16_t st = ttbaseAxisTagList(pAxis, &t);
    // Stops at the first failure; scripts before it are already aligned, and the later ones keep
    // their old lists.
    for (uint16_t i = 0; !st && pAxis->entries && i < pAxis->count; ++i)
        st = alignValues(&pAxis->entries[i].baseValues, t);
    free(t.BaselineTag);
    return st;
}
