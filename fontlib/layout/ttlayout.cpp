// OpenType layout common tables: readers, queries, writers, the layout table
// writer frame and release.
#include "ttlayout.h"
#include "ttutil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "ttlayoutctx.h"
#include "zynmalloc.h"
#include "ttmessage.h"

// ================================================================ reading

bool LayoutReadOk(const TTCursor &c, int16_t *st)
{
    // An error already held in *st wins over the cursor's state, so the first cause is the one
    // that gets reported.
    if (!c.ok() && *st == 0)
        *st = TT_SYNTAX_ERR;
    return *st == 0;
}

// The size is charged against the cursor's budget before memory is taken, so a small font cannot
// ask for unbounded memory through its counts. The extra 16 bytes make even empty blocks cost
// something. A spent budget counts as bad data, a failed allocation as lack of memory.
int16_t LayoutAllocate(const TTCursor &c, void **out, size_t bytes)
{
    *out = nullptr;
    if (!c.spend((uint64_t)bytes + 16))
        return TT_SYNTAX_ERR;
    *out = zynmalloc(bytes);
    return *out ? 0 : TT_NO_MEM_AVAIL;
}

// The count comes from the font, so it is checked against the bytes left before anything is
// allocated: 65535 words need 131070 bytes. *out stays null on failure, and the callers set their
// count only after success, which keeps array and count in step.
int16_t LayoutReadWords(TTCursor &c, uint32_t count, uint16_t **out)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    *out = nullptr;
    if (!c.fits(count, 2))
        return TT_SYNTAX_ERR;
    uint16_t *a = nullptr;
    if (int16_t st = LayoutNew(c, &a, count))
        return st;
    for (uint32_t i = 0; i < count; i++)
        a[i] = c.u16();
    *out = a;
    return 0;
}

int16_t fillLangSysTable(TTCursor c, LangSysTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->LookupOrder = c.u16();
    p->ReqFeatureIndex = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, n, &p->pFeatureIndex);
    if (st == 0)
        p->FeatureCount = n;
    return st;
}

// Offsets to the language systems count from the start of the script table. The records are read
// in one pass first, then each offset is followed with a cursor of its own.
int16_t fillScriptTable(TTCursor c, ScriptTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->OffToDefLangSysTab = c.u16();
    uint16_t n = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if ((st = LayoutRecords(c, n, 6, &p->pLangSysRec)) != 0)
        return st;
    // Set before the language systems are read, so that freeScriptTable also visits those filled
    // before a failure.
    p->LangSysCount = n;
    for (uint16_t i = 0; i < n; i++) {
        p->pLangSysRec[i].LangSysTag = c.u32();
        p->pLangSysRec[i].OffToLangSysTable = c.u16();
    }
    for (uint16_t i = 0; i < n && st == 0; i++)
        st = fillLangSysTable(LayoutAt(c, p->pLangSysRec[i].OffToLangSysTable), &p->pLangSysRec[i].LanSysTab);
    // An offset of 0 means that the script has no default language system. DefaultLangSysTable
    // then stays unread, and writeScript takes the same field as the sign of whether to write one.
    if (st == 0 && p->OffToDefLangSysTab)
        st = fillLangSysTable(LayoutAt(c, p->OffToDefLangSysTab), &p->DefaultLangSysTable);
    return st;
}

int16_t fillScriptListTable(TTCursor c, ScriptListTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    uint16_t n = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if ((st = LayoutRecords(c, n, 6, &p->pScriptRec)) != 0)
        return st;
    // As in the script table, the count is in place before the nested tables are read, so a
    // failure halfway still leaves a list that can be released.
    p->ScriptCount = n;
    for (uint16_t i = 0; i < n; i++) {
        p->pScriptRec[i].ScriptTag = c.u32();
        p->pScriptRec[i].OffToScriptTable = c.u16();
    }
    for (uint16_t i = 0; i < n && st == 0; i++)
        st = fillScriptTable(LayoutAt(c, p->pScriptRec[i].OffToScriptTable), &p->pScriptRec[i].ScriTab);
    return st;
}

// Number of a 'cvNN' / 'ssNN' style tag (prefix and two digits), else -1.
static int tagNumber(uint32_t tag, const char *prefix)
{
    char s[5];
    s[0] = (char)(tag >> 24);
    s[1] = (char)(tag >> 16);
    s[2] = (char)(tag >> 8);
    s[3] = (char)tag;
    s[4] = 0;
    char fmt[8];
    // The prefix becomes part of the scan format: "cv" gives "cv%d", and the tag cv07 then yields
    // 7. A tag with another prefix, such as liga, matches nothing and yields -1.
    snprintf(fmt, sizeof fmt, "%s%%d", prefix);
    int n = -1;
    if (sscanf(s, fmt, &n) != 1)
        return -1;
    return n;
}

static bool isCvTag(uint32_t tag)
{
    int n = tagNumber(tag, "cv");
    // Character variants run from 1 to 99, so cv00 has no parameters of this kind; the -1 of a
    // foreign tag falls out by the same test.
    return n >= 1 && n <= 99;
}
static bool isSsTag(uint32_t tag)
{
    int n = tagNumber(tag, "ss");
    return n >= 1 && n <= 20;
}
static const uint32_t SIZE_TAG = 0x73697A65u;

// The layout of the parameters depends on the feature's tag alone. For a tag of no known kind
// nothing is read and the record stays zeroed. IntExtFeatureParams writes the same fields in the
// same order, so the two have to change together.
int16_t fillFeatureParameters(TTCursor c, bool hasStart, uint32_t tag, FeatureParameters *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    // Overwrites the character pointer without freeing it, so the record must not own an array
    // yet.
    memset(p, 0, sizeof *p);
    if (!hasStart)
        return 0;
    if (isCvTag(tag)) {
        p->format = c.u16();
        p->featUiLabelNameId = c.u16();
        p->featUiTooltipTextNameId = c.u16();
        p->sampleTextNameId = c.u16();
        p->numNamedParameters = c.u16();
        p->firstParamUiLabelNameId = c.u16();
        uint16_t n = c.u16();
        // Characters take three bytes each: a count of 100 needs 300 bytes left.
        if (!c.ok() || !c.fits(n, 3))
            return TT_SYNTAX_ERR;
        if (int16_t st = LayoutNew(c, &p->character, n))
            return st;
        p->charCount = n;
        for (uint16_t i = 0; i < n; i++)
            p->character[i] = c.u24();
    } else if (tag == SIZE_TAG) {
        p->design_size = c.u16();
        p->subfamily_id = c.u16();
        p->subfamily_name_id = c.u16();
        p->min_size = c.u16();
        p->max_size = c.u16();
    } else if (isSsTag(tag)) {
        p->Version = c.u16();
        p->UINameID = c.u16();
    }
    return c.status();
}

int16_t fillFeatureTable(TTCursor c, FeatureRecord *pFR)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    FeatureTable *p = &pFR->FeatTable;
    p->FeatureParams = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = LayoutReadWords(c, n, &p->pLookupListIndex);
    if (st)
        return st;
    p->LookupCount = n;
    // The feature's tag has to be in the record by now, since it selects the parameter layout.
    // fillFeatureListTable reads it just before this call.
    return fillFeatureParameters(LayoutAt(c, p->FeatureParams), p->FeatureParams != 0, pFR->FeatureTag,
                                 &p->Parameters);
}

int16_t fillFeatureListTable(TTCursor c, FeatureListTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    uint16_t n = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if ((st = LayoutRecords(c, n, 6, &p->pFeatureRecord)) != 0)
        return st;
    p->FeatureCount = n;
    for (uint16_t i = 0; i < n && st == 0; i++) {
        FeatureRecord *r = &p->pFeatureRecord[i];
        r->FeatureTag = c.u32();
        r->OffToFeatureTable = c.u16();
        st = fillFeatureTable(LayoutAt(c, r->OffToFeatureTable), r);
    }
    return st;
}

// The outer record holds the format and an untyped pointer to a record of that format. The pointer
// is stored before the arrays are read, so after a failure the owner can release what is there
// through freeCoverageTable.
int16_t fillCoverageTable(TTCursor c, CoverageTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->CoverageFormat = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if (p->CoverageFormat == 1) {
        CoverageFormat1 *f = nullptr;
        if ((st = LayoutNew(c, &f)) != 0)
            return st;
        p->pCoverageTable = f;
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(c, n, &f->GlyphArray)) == 0)
            f->GlyphCount = n;
    } else if (p->CoverageFormat == 2) {
        CoverageFormat2 *f = nullptr;
        if ((st = LayoutNew(c, &f)) != 0)
            return st;
        p->pCoverageTable = f;
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutRecords(c, n, 6, &f->pRanRec)) != 0)
            return st;
        f->RangeCount = n;
        // Ranges run upwards, each starting at the coverage index the ones
        // before it end with; a range may begin at the last glyph of the
        // one before it (the shapers and ots-sanitize take that overlap of
        // one glyph). A range that ends below its start covers nothing, and
        // an index that disagrees maps the range's glyphs to other records
        // than a shaper takes: damage either way.
        uint32_t index = 0, next = 0;
        bool sound = true;
        for (uint16_t i = 0; i < n; i++) {
            RangeRecord &r = f->pRanRec[i];
            r.Start = c.u16();
            r.End = c.u16();
            r.StartCoverageIndex = c.u16();
            // Example: glyphs 10 to 12 at index 0 leave index = 3 and next = 13. A following range
            // from 12 with index 3 passes, as 12 + 1 is not below 13, while one from 11 fails. The
            // sums are 32-bit so that a range ending at 65535 does not wrap.
            if (r.End < r.Start || uint32_t(r.Start) + 1 < next || r.StartCoverageIndex != index) {
                sound = false;
            } else {
                index += uint32_t(r.End - r.Start) + 1;
                next = uint32_t(r.End) + 1;
            }
        }
        // The ranges stay in the model as read and the status stays 0; the damage is only noted at
        // the cursor.
        if (!sound && c.ok())
            c.damage(0);
    } else {
        c.damage(0); // read as empty: the glyphs it covered are lost
    }
    return st;
}

// Reads the first 16 bits of the record, so ClassFormat has to remain the first member of both
// class definition structs. Null gives 0, which is neither format.
uint16_t ClassDefFormatOf(const void *pClassDef)
{
    return pClassDef ? *static_cast<const uint16_t *>(pClassDef) : 0;
}

// Highest class the table assigns, 0 for an empty, missing or unknown one. Ranges with classes 1,
// 3 and 2 give 3. A range that ends below its start covers no glyph, so its class is left out.
uint16_t LayoutClassDefMax(uint16_t format, const void *pClassDef)
{
    uint16_t max = 0;
    if (format == 1 && pClassDef) {
        const auto *f = static_cast<const ClassDefFormat1Table *>(pClassDef);
        for (uint16_t i = 0; f->ClassValueArray && i < f->GlyphCount; ++i)
            max = f->ClassValueArray[i] > max ? f->ClassValueArray[i] : max;
    } else if (format == 2 && pClassDef) {
        const auto *f = static_cast<const ClassDefFormat2Table *>(pClassDef);
        for (uint16_t i = 0; f->pClassRangeRecord && i < f->ClassRangeCount; ++i)
            if (f->pClassRangeRecord[i].End >= f->pClassRangeRecord[i].Start && f->pClassRangeRecord[i].Class > max)
                max = f->pClassRangeRecord[i].Class;
    }
    return max;
}

// *ppClassDef is set only once the record is complete, so on failure this function frees its own
// pieces and the owner has nothing to release. An unknown format returns 0 without touching
// *ppClassDef, which the caller must therefore have set to null beforehand.
int16_t ExtIntClassDefTab(TTCursor c, void **ppClassDef)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    uint16_t format = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if (format == 1) {
        ClassDefFormat1Table *f = nullptr;
        if ((st = LayoutNew(c, &f)) != 0)
            return st;
        f->ClassFormat = 1;
        f->StartGlyph = c.u16();
        uint16_t n = c.u16();
        if (c.ok())
            st = LayoutReadWords(c, n, &f->ClassValueArray);
        else
            st = TT_SYNTAX_ERR;
        // free accepts null, so it does not matter whether the value array was ever allocated.
        if (st) {
            free(f->ClassValueArray);
            free(f);
            return st;
        }
        f->GlyphCount = n;
        *ppClassDef = f;
    } else if (format == 2) {
        ClassDefFormat2Table *f = nullptr;
        if ((st = LayoutNew(c, &f)) != 0)
            return st;
        f->ClassFormat = 2;
        uint16_t n = c.u16();
        st = c.ok() ? LayoutRecords(c, n, 6, &f->pClassRangeRecord) : (int16_t)TT_SYNTAX_ERR;
        if (st) {
            free(f);
            return st;
        }
        f->ClassRangeCount = n;
        for (uint16_t i = 0; i < n; i++) {
            f->pClassRangeRecord[i].Start = c.u16();
            f->pClassRangeRecord[i].End = c.u16();
            f->pClassRangeRecord[i].Class = c.u16();
        }
        *ppClassDef = f;
    } else {
        ttMessage("<ExtIntClassDefTab> Bad Class %d\n", format);
        c.damage(0); // read as no classes
    }
    return 0;
}

// Number of 16-bit words that hold the deltas, rounded up to whole words: formats 1, 2 and 3 pack
// 8, 4 and 2 deltas into a word. Nine sizes, 12 to 20 for example, take 2, 3 or 5 words. Reader
// and writer both call this, so they agree on the length.
uint16_t NumShortsInDeviceTableValues(uint16_t numsizes, uint16_t DeltaFormat, int16_t *sStatus)
{
    *sStatus = 0;
    switch (DeltaFormat) {
    case 0:
        return 0;
    case 1:
        return (uint16_t)(((uint32_t)numsizes + 7) / 8);
    case 2:
        return (uint16_t)(((uint32_t)numsizes + 3) / 4);
    case 3:
        return (uint16_t)(((uint32_t)numsizes + 1) / 2);
    case 0x8000:
        // A variation index (StartSize the outer, EndSize the inner index of
        // an item of GDEF's item variation store): no delta words.
        return 0;
    default:
        ttMessage("<ExtIntDeviceTable> unexpected DeltaFormat: %d\n", DeltaFormat);
        *sStatus = TT_SYNTAX_ERR;
        return 0;
    }
}

uint16_t ExtIntDeviceTable(TTCursor c, DeviceTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->StartSize = c.u16();
    p->EndSize = c.u16();
    p->DeltaFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = 0;
    // For a variation index the two size fields are no sizes and their difference means nothing,
    // but the count is not looked at for that format and comes back as 0.
    uint16_t n = NumShortsInDeviceTableValues((uint16_t)(p->EndSize - p->StartSize + 1), p->DeltaFormat, &st);
    if (st)
        return (uint16_t)st;
    return (uint16_t)LayoutReadWords(c, n, &p->DeltaValue);
}

// Length of a FeatureVariations table: the end of the furthest structure it
// reaches. All its offsets point forward from places inside it.
static int16_t featureVariationsLength(TTCursor fv, uint32_t *length)
{
    uint32_t end = 0;
    // Keeps the largest end seen so far. The ends come in as 64-bit sums, so adding two 32-bit
    // offsets cannot wrap and look small.
    auto reach = [&end](uint64_t e) {
        if (e > end)
            end = (uint32_t)e;
    };
    fv.skip(4);
    uint32_t n = fv.u32();
    if (!fv.ok() || !fv.fits(n, 8))
        return TT_SYNTAX_ERR;
    reach(8 + 8ull * n);
    // Several records may point to the same condition set or substitution table. Each offset is
    // walked once, which gives the same length and keeps many records on one large table from
    // multiplying the work.
    std::set<uint32_t> seenCond, seenSubst;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t cs = fv.u32(), fts = fv.u32();
        if (cs && seenCond.insert(cs).second) {
            TTCursor c = fv.sub(cs);
            uint16_t nc = c.u16();
            if (!c.ok() || !c.fits(nc, 4))
                return TT_SYNTAX_ERR;
            // A set at offset 16 with one condition ends at 16 + 2 + 4 = 22. If that condition
            // lies 6 bytes into the set, its 8 bytes carry the end on to 30.
            reach((uint64_t)cs + 2 + 4ull * nc);
            for (uint16_t k = 0; k < nc; k++) {
                uint32_t co = c.u32();
                TTCursor d = c.sub(co);
                if (!d.need(8))
                    return TT_SYNTAX_ERR;
                reach((uint64_t)cs + co + 8);
            }
        }
        if (fts && seenSubst.insert(fts).second) {
            TTCursor c = fv.sub(fts);
            c.skip(4);
            uint16_t ns = c.u16();
            if (!c.ok() || !c.fits(ns, 6))
                return TT_SYNTAX_ERR;
            reach((uint64_t)fts + 6 + 6ull * ns);
            for (uint16_t k = 0; k < ns; k++) {
                c.u16();
                uint32_t ao = c.u32();
                // A replacement feature table: parameters offset, lookup count, then the lookup
                // indices. Its offset counts from the substitution table, hence fts + ao in the
                // sum.
                TTCursor f = c.sub(ao);
                f.skip(2);
                uint16_t lc = f.u16();
                if (!f.ok() || !f.fits(lc, 2))
                    return TT_SYNTAX_ERR;
                reach((uint64_t)fts + ao + 4 + 2ull * lc);
            }
        }
    }
    // LayoutReadHeader copies exactly this many bytes, so an end behind the data has to be refused
    // here.
    if (!fv.ok() || end > fv.len)
        return TT_SYNTAX_ERR;
    *length = end;
    return 0;
}

// If reading the table fails, *ppCT still holds the new record, and its owner releases it with
// LayoutFreeCoveragePtr.
int16_t LayoutNewCoverageAt(const TTCursor &sub, uint16_t off, CoverageTable **ppCT)
{
    int16_t st = LayoutNew(sub, ppCT);
    return st ? st : fillCoverageTable(LayoutAt(sub, off), *ppCT);
}

// The format is taken from the record that was built, not from the font, so an unknown format,
// which builds none, is reported as 0 when *pp was null on entry.
int16_t LayoutReadClassDefAt(const TTCursor &sub, uint16_t off, uint16_t *format, void **pp)
{
    int16_t st = ExtIntClassDefTab(LayoutAt(sub, off), pp);
    *format = ClassDefFormatOf(*pp);
    return st;
}

// Count, offsets, then one coverage table per offset. The cursor c moves past count and offsets
// and can go on with the field behind them, while the offsets themselves count from sub.
int16_t LayoutReadCoverageSequence(TTCursor &c, const TTCursor &sub, uint16_t *count, uint16_t **offs,
                                   CoverageTable **tabs)
{
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Leaves count, offs and tabs as they were, so the caller has to start with them zeroed.
    if (n == 0)
        return 0;
    int16_t st = LayoutReadWords(c, n, offs);
    if (st)
        return st;
    if ((st = LayoutNew(c, tabs, n)) != 0)
        return st;
    *count = n;
    for (uint16_t i = 0; i < n; i++)
        if ((st = fillCoverageTable(LayoutAt(sub, (*offs)[i]), &(*tabs)[i])) != 0)
            return st;
    return 0;
}

// Reads the header, the script and feature lists and the raw feature variations. The lookup list
// is left to LayoutReadTable, since it needs the reader for the table's own subtable types. A
// failure leaves p partly filled for the caller to release.
int16_t LayoutReadHeader(TTCursor &c, SfntLayoutTable *p)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->Version = (Fixed)c.u32();
    p->OffToScriptListTab = c.u16();
    p->OffToFeatListTab = c.u16();
    p->OffToLookupListTab = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // A major version other than 1 (a zeroed header, bytes of another
    // table) is no layout table the shapers read: damage, not an empty one.
    if (((uint32_t)p->Version >> 16) != 1)
        return TT_SYNTAX_ERR;
    int16_t st = 0;
    // A list offset inside the header (10 bytes, 14 for version 1.1) reads
    // the header's own fields as a list (the minor version as "0 scripts"):
    // damage, which ots-sanitize refuses too.
    const uint16_t header = (uint32_t)p->Version == LAYOUT_VERSION_1_1 ? 14 : 10;
    const struct {
        const char *list;
        uint16_t off;
    } lists[] = {{"ScriptList", p->OffToScriptListTab},
                 {"FeatureList", p->OffToFeatListTab},
                 {"LookupList", p->OffToLookupListTab}};
    for (const auto &l : lists)
        if (l.off != 0 && l.off < header) {
            ttMessage("[WARNING] Layout table: its %s offset %u lies inside its %u-byte header (damaged data)\n",
                      l.list, l.off, header);
            return TT_SYNTAX_ERR;
        }
    // Version 1.1 has one more field, a 32-bit offset right behind the three list offsets, where
    // the cursor now stands. It has to be read before anything else moves c.
    if ((uint32_t)p->Version == LAYOUT_VERSION_1_1) {
        uint32_t off = c.u32();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if (off != 0 && off < header) {
            ttMessage("[WARNING] Layout table: its FeatureVariations offset %u lies inside its 14-byte header "
                      "(damaged data)\n",
                      off);
            return TT_SYNTAX_ERR;
        }
        if (off) {
            uint32_t len = 0;
            // The block has no length field, so its size is worked out by following everything it
            // points to. It can then be kept as plain bytes, because its offsets count from places
            // inside it and stay right wherever the writer puts it. Its feature and lookup indices
            // hold as long as both lists keep their order.
            if ((st = featureVariationsLength(c.sub(off), &len)) != 0)
                return st;
            p->pFeatVarTab = static_cast<uint8_t *>(zynmalloc(len));
            if (!p->pFeatVarTab)
                return TT_NO_MEM_AVAIL;
            memcpy(p->pFeatVarTab, c.base + off, len);
            p->FeatVarLength = len;
            p->OffToFeatVarTab = off;
        }
    }
    // A list offset of 0 stands for an empty list.
    if (p->OffToScriptListTab && (st = fillScriptListTable(LayoutAt(c, p->OffToScriptListTab), &p->ScriLisTab)))
        return st;
    if (p->OffToFeatListTab && (st = fillFeatureListTable(LayoutAt(c, p->OffToFeatListTab), &p->FeatLisTab)))
        return st;
    return 0;
}

// Returns 0 even if single subtables failed: only a status that LayoutFatal counts as fatal ends
// the lookup, after others the loop goes on with the next subtable.
int16_t LayoutReadLookup(TTCursor c, LookupTable *p, LayoutSubReader reader)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    p->LookupType = c.u16();
    p->LookupFlag = c.u16();
    uint16_t n = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if ((st = LayoutRecords(c, n, 2, &p->pSTS)) != 0)
        return st;
    p->SubTableCount = n;
    for (uint16_t i = 0; i < n; i++)
        p->pSTS[i].OffToSubTable = c.u16();
    // The filtering set follows the subtable offsets and is there only when bit 0x0010 of the flag
    // is set. writeLookupList has to use the same test, or the table sizes no longer fit.
    p->MarkFilteringSet = (p->LookupFlag & 0x0010) ? c.u16() : 0;
    if (!LayoutReadOk(c, &st))
        return st;
    for (uint16_t i = 0; i < n; i++) {
        // The lookup type goes along because the subtable's bytes do not tell which kind it is.
        // The reader fills the slot, whose offset counts from the lookup table.
        st = reader(LayoutAt(c, p->pSTS[i].OffToSubTable), p->LookupType, &p->pSTS[i]);
        if (LayoutFatal(st))
            return st;
    }
    return 0;
}

int16_t LayoutReadLookupList(TTCursor c, LookupListTable *p, LayoutSubReader reader)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    uint16_t n = c.u16();
    int16_t st = 0;
    if (!LayoutReadOk(c, &st))
        return st;
    if ((st = LayoutReadWords(c, n, &p->OffToLookupTables)) != 0)
        return st;
    // Offsets and lookups are parallel arrays under one count. Without the second one the first is
    // given back at once, and LookupCount is not set.
    if ((st = LayoutNew(c, &p->pLookupTable, n)) != 0) {
        fifa(&p->OffToLookupTables);
        return st;
    }
    p->LookupCount = n;
    for (uint16_t i = 0; i < n; i++) {
        st = LayoutReadLookup(LayoutAt(c, p->OffToLookupTables[i]), &p->pLookupTable[i], reader);
        if (LayoutFatal(st))
            return st;
    }
    return 0;
}

// Reads the wrapper and hands the data behind it to the same reader as for a direct subtable. A
// bad format or type is noted as damage and skipped with status 0, so the other subtables of the
// lookup are still read.
int16_t LayoutReadExtension(TTCursor c, SubTableStruct *pSTS, uint16_t extType, LayoutSubReader reader,
                            const char *badFormat, const char *badType)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1) {
        ttMessage(badFormat, pSTS->SubstFormat);
        c.damage(0);
        return 0;
    }
    ExtensionSubstFormat1SubTab *e = nullptr;
    if (int16_t st = LayoutNew(c, &e))
        return st;
    // Hooked in before the rest is read, so that LayoutFreeExtension finds the record after a
    // failure.
    pSTS->pSubTable = e;
    e->ExtensionLookupType = c.u16();
    e->ExtensionOffset = c.u32();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Types from extType upwards are refused, the extension type itself among them, so the reader
    // cannot come back here for the wrapped subtable and the nesting ends at one level. For GSUB,
    // with extension type 7, this leaves 1 to 6.
    if (e->ExtensionLookupType < 1 || e->ExtensionLookupType >= extType) {
        ttMessage(badType, e->ExtensionLookupType);
        c.damage(0);
        return 0;
    }
    if (int16_t st = LayoutNew(c, &e->pSTS))
        return st;
    // The 32-bit offset counts from the start of the extension subtable, and writeSubtable writes
    // it on the same terms.
    TTCursor inner = c.sub(e->ExtensionOffset);
    if (!inner.ok())
        return TT_SYNTAX_ERR;
    return reader(inner, e->ExtensionLookupType, e->pSTS);
}

// ================================================================ queries

void GetNumberOfCoverageValues(const CoverageTable *p, int32_t *count)
{
    *count = 0;
    if (p->CoverageFormat == 1 && p->pCoverageTable) {
        *count = static_cast<const CoverageFormat1 *>(p->pCoverageTable)->GlyphCount;
    } else if (p->CoverageFormat == 2 && p->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(p->pCoverageTable);
        int32_t n = 0;
        // Counted from the ranges' bounds, without using their stored indices. Glyphs 10 to 12 and
        // 20 to 20 give 3 + 1 = 4, and a range that ends below its start adds nothing.
        for (uint16_t i = 0; i < f->RangeCount; i++)
            if (f->pRanRec[i].End >= f->pRanRec[i].Start)
                n += f->pRanRec[i].End - f->pRanRec[i].Start + 1;
        *count = n;
    } else {
        ttMessage("GetNumberOfCoverageValues: bad CoverageFormat !\n");
    }
}

void GetSingleCoverageValue(const CoverageTable *p, int32_t index, int32_t *glyph)
{
    if (p->CoverageFormat == 1 && p->pCoverageTable) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(p->pCoverageTable);
        if (index >= 0 && index < f->GlyphCount) {
            *glyph = f->GlyphArray[index];
        } else {
            ttMessage("GetSingleCoverageValue: bad coverage index (format 1) %d GlyphCount %d !\n", (int)index,
                   f->GlyphCount);
            *glyph = -1;
        }
    } else if (p->CoverageFormat == 2 && p->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(p->pCoverageTable);
        int32_t k = 0;
        // k is the coverage index at which the current range begins. With glyphs 10 to 12 and 20
        // to 20, index 3 passes the first range, k becomes 3, and the second gives 20 + 0. A
        // negative index does not enter the loop.
        for (uint16_t i = 0; i < f->RangeCount && index >= 0; i++) {
            const RangeRecord &r = f->pRanRec[i];
            if (r.End < r.Start)
                continue;
            int32_t n = r.End - r.Start + 1;
            if (index < k + n) {
                *glyph = r.Start + (index - k);
                return;
            }
            k += n;
        }
        ttMessage("GetSingleCoverageValue: bad coverage index (format 2)!\n");
    } else {
        ttMessage("GetSingleCoverageValue: bad CoverageFormat !\n");
        *glyph = -1;
    }
}

// Prints the stored values without judging them, so a range that ends below its start, or one with
// an odd index, shows up as it is held.
void ListCoverageTable(const CoverageTable *p)
{
    ttMessage("        List of the Coverage Table\n");
    ttMessage("        --------------------------\n");
    ttMessage("        Format of this Coverage Table: %d\n", p->CoverageFormat);
    if (p->CoverageFormat == 1 && p->pCoverageTable) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(p->pCoverageTable);
        ttMessage("        Number of Glyphs in the Glyph array: %d\n", f->GlyphCount);
        for (uint16_t i = 0; i < f->GlyphCount; i++)
            ttMessage("        Glyph ID # %d: %d\n", i, f->GlyphArray[i]);
    } else if (p->CoverageFormat == 2 && p->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(p->pCoverageTable);
        ttMessage("        Number of Range Records: %d\n", f->RangeCount);
        for (uint16_t i = 0; i < f->RangeCount; i++)
            ttMessage("        Range Record # %d First GlyphID %d Last GlyphID %d Coverage Index of first GlyphID %d\n",
                   i, f->pRanRec[i].Start, f->pRanRec[i].End, f->pRanRec[i].StartCoverageIndex);
    }
}

// ================================================================ writing

uint32_t LayoutOut::share(uint32_t start, uint32_t end, uint32_t from, uint32_t reach)
{
    // A buffer already in error, an empty piece or one that reaches past the written length is
    // left alone and keeps its own position.
    if (bad || end <= start || end > len)
        return start;
    // The bytes of the piece are the key, the positions where the same bytes were written before
    // are the value. Pieces whose children lie elsewhere match only if their offsets are equal
    // too, as the offsets are part of the bytes.
    std::vector<uint32_t> &at = m_pieces[std::string(reinterpret_cast<const char *>(base) + start, end - start)];
    // Every remembered piece lies before start: the writes go forward, and a
    // dropped copy takes what was remembered inside it along.
    auto it = std::lower_bound(at.begin(), at.end(), from);
    // Offsets are unsigned and limited, so an earlier copy helps only if it lies at or after from
    // and within reach of it. With from = 100 and reach 0xFFFF, a copy at 80 is passed over and
    // one at 65700 is too far. The list is ascending, so the first position not below from is the
    // nearest candidate.
    if (it != at.end() && *it < start && (uint64_t)*it - from <= reach) {
        uint32_t found = *it;
        // The next piece is written over the same bytes, and some tables leave gaps that have to
        // read as zero, such as the one behind the records in writeScript.
        memset(base + start, 0, end - start);
        // Forgets the pieces that were remembered inside the dropped copy, since their bytes are
        // gone and a later offset to them would point at something else. m_order holds pointers to
        // the lists in m_pieces, so these must stay in place while the map grows.
        while (!m_order.empty() && m_order.back().second >= start) {
            m_order.back().first->pop_back();
            m_order.pop_back();
        }
        return found;
    }
    at.push_back(start);
    m_order.push_back({&at, start});
    return start;
}

// Base 100 and position 340 give 240. Position 65636 is 65536 away and fails, as does a position
// before the base, because the offset fields are 16-bit and unsigned.
bool LayoutOffset(uint32_t base, uint32_t pos, uint16_t *off, int16_t *st)
{
    if (pos < base || pos - base > 0xFFFF) {
        *st = TT_OFFSET_OVERFLOW_ERR;
        return false;
    }
    *off = (uint16_t)(pos - base);
    return true;
}

// Writes the field and, if store is given, keeps the offset in the model as well. On overflow
// neither of them changes.
bool LayoutPutOffset(LayoutOut &o, uint32_t fieldPos, uint32_t base, uint32_t target, uint16_t *store,
                     int16_t *st)
{
    uint16_t off;
    if (!LayoutOffset(base, target, &off, st))
        return false;
    o.u16(fieldPos, off);
    if (store)
        *store = off;
    return true;
}

// A null array writes nothing whatever n says, so a caller that writes the count in front has to
// use 0 in that case.
uint32_t LayoutPutWords(LayoutOut &o, uint32_t pos, const uint16_t *a, uint32_t n)
{
    for (uint32_t i = 0; a && i < n; i++)
        pos = o.u16(pos, a[i]);
    return pos;
}

// Writes the table at pos, with its offset from base going to fieldPos. A missing table is an
// error rather than an offset of 0.
uint32_t LayoutPutCoverage(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, const CoverageTable *pCT,
                           uint16_t *store, int16_t *st)
{
    if (!pCT) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    return LayoutPutChild(o, pos, fieldPos, base, store, st,
                          [&](uint32_t at) { return IntExtCoverageTable(o, at, pCT, st); });
}

uint32_t LayoutPutClassDef(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, uint16_t format,
                           const void *rec, uint16_t *store, int16_t *st)
{
    return LayoutPutChild(o, pos, fieldPos, base, store, st,
                          [&](uint32_t at) { return IntExtClassDefTab(o, at, format, rec, st); });
}

// The status is tested before each table and not cleared first, so it must be 0 on entry. That
// also stops an error from being wiped by the next table's writer.
uint32_t LayoutPutCoverages(LayoutOut &o, uint32_t pos, uint32_t s, uint32_t fieldPos, uint16_t n, uint16_t *offs,
                            const CoverageTable *tabs, int16_t *st)
{
    for (uint16_t i = 0; i < n && *st == 0; i++)
        pos = LayoutPutCoverage(o, pos, fieldPos + 2u * i, s, &tabs[i], &offs[i], st);
    return pos;
}

// Sets the status to 0 on entry, so the callers have to look at an earlier error before they come
// here. The stored ranges go out as they are, with their indices not recomputed.
uint32_t IntExtCoverageTable(LayoutOut &o, uint32_t pos, const CoverageTable *p, int16_t *sStatus)
{
    *sStatus = 0;
    if (p->CoverageFormat == 1 && p->pCoverageTable) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(p->pCoverageTable);
        pos = o.u16(pos, 1);
        pos = o.u16(pos, f->GlyphCount);
        for (uint16_t i = 0; i < f->GlyphCount; i++)
            pos = o.u16(pos, f->GlyphArray[i]);
    } else if (p->CoverageFormat == 2 && p->pCoverageTable) {
        const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(p->pCoverageTable);
        pos = o.u16(pos, 2);
        pos = o.u16(pos, f->RangeCount);
        for (uint16_t i = 0; i < f->RangeCount; i++) {
            pos = o.u16(pos, f->pRanRec[i].Start);
            pos = o.u16(pos, f->pRanRec[i].End);
            pos = o.u16(pos, f->pRanRec[i].StartCoverageIndex);
        }
    } else {
        ttMessage("IntExtCoverageTable> ERROR, unsupported CoverageFormat %d\n", p->CoverageFormat);
        *sStatus = TT_UNSUPPORTED_FORMAT_ERR;
    }
    return pos;
}

uint32_t IntExtClassDefTab(LayoutOut &o, uint32_t pos, uint16_t format, const void *pClassDef, int16_t *sStatus)
{
    *sStatus = 0;
    uint16_t held = ClassDefFormatOf(pClassDef);
    // The format from the owner and the one in the record have to agree before the cast, as the
    // two structs are laid out differently. A null record counts as format 0: it passes this test
    // only together with format 0, and the next one refuses it.
    if (held != format) {
        ttMessage("<IntExtClassDefTab> Error: format %d != ClassFormat %d !\n", format, held);
        *sStatus = 1;
        return pos;
    }
    if (format != 1 && format != 2) {
        *sStatus = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    if (format == 1) {
        const ClassDefFormat1Table *f = static_cast<const ClassDefFormat1Table *>(pClassDef);
        pos = o.u16(pos, 1);
        pos = o.u16(pos, f->StartGlyph);
        pos = o.u16(pos, f->GlyphCount);
        for (uint16_t i = 0; i < f->GlyphCount; i++)
            pos = o.u16(pos, f->ClassValueArray[i]);
    } else {
        const ClassDefFormat2Table *f = static_cast<const ClassDefFormat2Table *>(pClassDef);
        pos = o.u16(pos, 2);
        pos = o.u16(pos, f->ClassRangeCount);
        for (uint16_t i = 0; i < f->ClassRangeCount; i++) {
            pos = o.u16(pos, f->pClassRangeRecord[i].Start);
            pos = o.u16(pos, f->pClassRangeRecord[i].End);
            pos = o.u16(pos, f->pClassRangeRecord[i].Class);
        }
    }
    return pos;
}

uint32_t IntExtDeviceTable(LayoutOut &o, uint32_t pos, const DeviceTable *p, int16_t *sStatus)
{
    *sStatus = 0;
    pos = o.u16(pos, p->StartSize);
    pos = o.u16(pos, p->EndSize);
    pos = o.u16(pos, p->DeltaFormat);
    uint16_t n = NumShortsInDeviceTableValues((uint16_t)(p->EndSize - p->StartSize + 1), p->DeltaFormat, sStatus);
    if (*sStatus)
        return pos;
    // Missing deltas are written as zeros, so the table keeps the length that its sizes and format
    // announce.
    for (uint16_t i = 0; i < n; i++)
        pos = o.u16(pos, p->DeltaValue ? p->DeltaValue[i] : 0);
    return pos;
}

uint32_t IntExtFeatureParams(LayoutOut &o, uint32_t pos, uint32_t tag, const FeatureParameters *p)
{
    if (isCvTag(tag)) {
        pos = o.u16(pos, p->format);
        pos = o.u16(pos, p->featUiLabelNameId);
        pos = o.u16(pos, p->featUiTooltipTextNameId);
        pos = o.u16(pos, p->sampleTextNameId);
        pos = o.u16(pos, p->numNamedParameters);
        pos = o.u16(pos, p->firstParamUiLabelNameId);
        uint16_t n = p->character ? p->charCount : 0;
        pos = o.u16(pos, n);
        // Characters take three bytes each, so the mask drops any bits above 24.
        for (uint16_t i = 0; i < n; i++)
            pos = o.u24(pos, p->character[i] & 0xFFFFFF);
    } else if (tag == SIZE_TAG) {
        pos = o.u16(pos, p->design_size);
        pos = o.u16(pos, p->subfamily_id);
        pos = o.u16(pos, p->subfamily_name_id);
        pos = o.u16(pos, p->min_size);
        pos = o.u16(pos, p->max_size);
    } else if (isSsTag(tag)) {
        pos = o.u16(pos, p->Version);
        pos = o.u16(pos, p->UINameID);
    }
    return pos;
}

static uint32_t writeLangSys(LayoutOut &o, uint32_t pos, const LangSysTable *p)
{
    pos = o.u16(pos, p->LookupOrder);
    pos = o.u16(pos, p->ReqFeatureIndex);
    // A null index array is written as a count of 0, which keeps the count true to the words that
    // follow.
    uint16_t n = p->pFeatureIndex ? p->FeatureCount : 0;
    pos = o.u16(pos, n);
    for (uint16_t i = 0; i < n; i++)
        pos = o.u16(pos, p->pFeatureIndex[i]);
    return pos;
}

// Script table at s: default LangSys offset, records, 16 zero bytes per
// record, the LangSys tables (identical ones once) and the default one.
static uint32_t writeScript(LayoutOut &o, uint32_t s, ScriptTable *t, int16_t *st)
{
    uint16_t nLang = t->pLangSysRec ? t->LangSysCount : 0;
    o.u16(s + 2, nLang);
    // Each language takes 6 bytes for its record and 16 more left empty behind the records, so
    // with one language the first table starts at s + 26. The reserve makes sure that the gap
    // belongs to the buffer even though nothing writes to it.
    uint32_t lp = s + 4 + 22u * nLang;
    o.reserve(lp);
    for (uint16_t k = 0; k < nLang && *st == 0; k++) {
        LangSysRecord *lr = &t->pLangSysRec[k];
        o.u32(s + 4 + 6u * k, lr->LangSysTag);
        // The offset field lies 4 bytes into the record, behind the tag, and the records begin at
        // s + 4, which makes s + 8 for the first one.
        lp = LayoutPutChild(o, lp, s + 8 + 6u * k, s, &lr->OffToLangSysTable, st,
                            [&](uint32_t at) { return writeLangSys(o, at, &lr->LanSysTab); });
    }
    if (*st)
        return lp;
    // The old offset serves only as a flag that a default language system exists. The new one
    // counts from s, goes to the first field of the script table and replaces the old value in the
    // model.
    if (t->OffToDefLangSysTab)
        return LayoutPutChild(o, lp, s, s, &t->OffToDefLangSysTab, st,
                              [&](uint32_t at) { return writeLangSys(o, at, &t->DefaultLangSysTable); });
    o.u16(s, 0);
    return lp;
}

// A list of tagged records at at (ScriptList, FeatureList): count, records
// of tag and offset, then the tables they point to (identical ones once).
template <typename R, typename W>
static uint32_t writeTaggedList(LayoutOut &o, uint32_t at, R *recs, uint16_t n, uint32_t R::*tag, uint16_t R::*off,
                                int16_t *st, W write)
{
    n = recs ? n : 0;
    uint32_t first = o.u16(at, n);
    // Offsets count from the list's start at. A list at 10 with two records has them at 12 and 18,
    // their offset fields at 16 and 22, and its first table at 24.
    uint32_t next = first + 6u * n;
    o.reserve(next);
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        R *r = &recs[i];
        o.u32(first + 6u * i, r->*tag);
        next = LayoutPutChild(o, next, first + 6u * i + 4, at, &(r->*off), st,
                              [&](uint32_t pos) { return write(pos, r); });
    }
    return next;
}

static uint32_t writeScriptList(LayoutOut &o, uint32_t sl, ScriptListTable *pSL, int16_t *st)
{
    return writeTaggedList(o, sl, pSL->pScriptRec, pSL->ScriptCount, &ScriptRecord::ScriptTag,
                           &ScriptRecord::OffToScriptTable, st,
                           [&](uint32_t pos, ScriptRecord *r) { return writeScript(o, pos, &r->ScriTab, st); });
}

// Feature table at f: parameters offset, lookup indices, the parameters.
static uint32_t writeFeature(LayoutOut &o, uint32_t f, const FeatureRecord *r, FeatureTable *t, int16_t *st)
{
    uint16_t n = t->pLookupListIndex ? t->LookupCount : 0;
    // The first field, the parameters offset, is left open here because the place of the
    // parameters is known only after the lookup indices.
    uint32_t q = o.u16(f + 2, n);
    for (uint16_t k = 0; k < n; k++)
        q = o.u16(q, t->pLookupListIndex[k]);
    if (!t->FeatureParams) {
        o.u16(f, 0);
        return q;
    }
    // The parameters follow directly, so their offset is 4 + 2n, or 10 with three lookups. The
    // value read from the font said only that there are some.
    if (!LayoutOffset(f, q, &t->FeatureParams, st))
        return q;
    o.u16(f, t->FeatureParams);
    return IntExtFeatureParams(o, q, r->FeatureTag, &t->Parameters);
}

static uint32_t writeFeatureList(LayoutOut &o, uint32_t fl, FeatureListTable *pFL, int16_t *st)
{
    return writeTaggedList(o, fl, pFL->pFeatureRecord, pFL->FeatureCount, &FeatureRecord::FeatureTag,
                           &FeatureRecord::OffToFeatureTable, st,
                           [&](uint32_t pos, FeatureRecord *r) { return writeFeature(o, pos, r, &r->FeatTable, st); });
}

// The lookup list of a table being written and how.
struct LookupListWrite {
    LookupListTable *list;
    // Wraps every subtable in an extension subtable, whose 32-bit offset lets the data lie further
    // away than a lookup's 16-bit offset reaches.
    bool extended;
    // Lookup type of an extension in this kind of table. It marks lookups that were read as
    // extensions and is the type written for all lookups in extended mode.
    uint16_t extType;
    LayoutSubWriter writer;
    // Format string with one integer, for an extension subtable that is not format 1 or has no
    // data.
    const char *badExtFormat;
};

// One subtable of the lookup at P, its offset field at field: in extended
// mode an extension subtable at E pointing to the data at D, else the data at
// D itself (at most 0xFFFF after P). A subtable identical to one written
// before is not written again. Returns the end of the subtable data.
static uint64_t writeSubtable(LayoutOut &o, const LookupListWrite &w, const LookupTable *lt, SubTableStruct *slot,
                              uint32_t P, uint32_t field, uint32_t E, uint64_t D, int16_t *st)
{
    uint16_t dataType = lt->LookupType;
    // An extension that was read is not wrapped again: the header written below takes the type of
    // the data inside it, and the writer callback finds that data through the slot.
    if (lt->LookupType == w.extType) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(slot->pSubTable);
        if (slot->SubstFormat != 1 || !e) {
            ttMessage(w.badExtFormat, slot->SubstFormat);
            *st = TT_UNSUPPORTED_FORMAT_ERR;
            return D;
        }
        dataType = e->ExtensionLookupType;
    }
    uint32_t start = (uint32_t)D;
    uint64_t end = w.writer(o, start, lt->LookupType, slot, st);
    if (*st)
        return end;
    // Running out of room shows up in the buffer's own state and not in st, so it is fetched here
    // before the written bytes are compared.
    if (o.status()) {
        *st = o.status();
        return end;
    }
    // Positions are 32-bit in the writers and 64-bit here. This limit keeps the casts of the start
    // and end positions lossless.
    if (end > 0x7FFFFFF0u) {
        *st = TT_NO_MEM_AVAIL;
        return end;
    }
    // An extension can point anywhere after itself, so nearly any earlier copy will do. A direct
    // offset counts from the lookup at P and spans 0xFFFF at most, and a copy further back than P
    // cannot be used.
    uint32_t at = o.share(start, (uint32_t)end, w.extended ? E : P, w.extended ? 0xFFFFFFFFu : 0xFFFFu);
    // The copy was dropped, so the next subtable begins where this one did.
    if (at != start)
        end = start;
    // In extended mode the lookup's field leads to the 8-byte header at E, and the header's last
    // four bytes lead from E to the data.
    if (w.extended) {
        o.u16(field, (uint16_t)(E - P));
        o.u16(E, 1);
        o.u16(E + 2, dataType);
        o.u32(E + 4, at - E);
    } else {
        uint16_t off;
        if (LayoutOffset(P, at, &off, st))
            o.u16(field, off);
    }
    return end;
}

// LookupList at ll: count, lookup offsets, the Lookup tables (each followed
// by its extension subtables in extended mode), then the subtable data of
// all lookups from the precomputed start D on. Returns the end of the data.
static uint64_t writeLookupList(LayoutOut &o, uint32_t ll, const LookupListWrite &w, int16_t *st)
{
    LookupListTable *pLL = w.list;
    uint16_t nLook = pLL->pLookupTable && pLL->OffToLookupTables ? pLL->LookupCount : 0;
    uint32_t offs = o.u16(ll, nLook);
    uint32_t lookupStart = offs + 2u * nLook;
    uint64_t D = lookupStart;
    // First pass: adds up the sizes of the lookup tables so that the subtable data can start
    // behind the last one. A lookup with two subtables and a filtering set takes 6 + 4 + 2 = 12
    // bytes, and 16 more for two headers in extended mode.
    for (uint16_t i = 0; i < nLook; i++) {
        const LookupTable *lt = &pLL->pLookupTable[i];
        uint16_t ns = lt->pSTS ? lt->SubTableCount : 0;
        // Without extended mode there is nothing to write the wrapper with, so such a lookup ends
        // the attempt with the status of an offset that does not fit.
        if (!w.extended && lt->LookupType == w.extType) {
            *st = TT_OFFSET_OVERFLOW_ERR;
            return D;
        }
        D += 6 + 2u * ns + ((lt->LookupFlag & 0x0010) ? 2 : 0) + (w.extended ? 8u * ns : 0);
    }
    if (D > 0x7FFFFFF0u) {
        *st = TT_NO_MEM_AVAIL;
        return D;
    }
    // Second pass: P steps through the lookup tables while D grows behind them. Both passes have
    // to arrive at the same sizes, or the last lookups and the first subtable data would overwrite
    // each other.
    uint32_t P = lookupStart;
    for (uint16_t i = 0; i < nLook; i++) {
        LookupTable *lt = &pLL->pLookupTable[i];
        uint16_t ns = lt->pSTS ? lt->SubTableCount : 0;
        if (!LayoutOffset(ll, P, &pLL->OffToLookupTables[i], st))
            return D;
        o.u16(offs + 2u * i, pLL->OffToLookupTables[i]);
        o.u16(P, w.extended ? w.extType : lt->LookupType);
        o.u16(P + 2, lt->LookupFlag);
        o.u16(P + 4, ns);
        uint32_t hdr = 6 + 2u * ns;
        if (lt->LookupFlag & 0x0010) {
            o.u16(P + hdr, lt->MarkFilteringSet);
            hdr += 2;
        }
        for (uint16_t l = 0; l < ns; l++) {
            // Arguments in order: the lookup's start, the offset field of this subtable, the place
            // for its extension header behind the lookup's own fields, and the start of the data.
            // The D returned is where the next subtable goes, in whichever lookup.
            D = writeSubtable(o, w, lt, &lt->pSTS[l], P, P + 6 + 2u * l, P + hdr + 8u * l, D, st);
            if (*st)
                return D;
        }
        P += hdr + (w.extended ? 8u * ns : 0);
    }
    return D;
}

// Lays the table out front to back: header, scripts, features, lookups with their subtables,
// feature variations. The new offsets replace those in the model. Only a WriteExtended of exactly
// 1 turns on extended mode, any other value counts as off.
int16_t LayoutWriteTable(int32_t WriteExtended, SfntLayoutTable *pT, uint8_t **ppTable, uint32_t *pLen,
                         uint16_t extType, LayoutSubWriter writer, const char *badExtFormat)
{
    *ppTable = nullptr;
    LayoutOut o;
    // The length passed in, rounded up to four, sets the first size of the buffer, and the second
    // call guarantees room for the header when that length is 0.
    if (!o.reserve(((uint64_t)*pLen + 3) & ~(uint64_t)3) || !o.reserve(16)) {
        *pLen = 0;
        return TT_NO_MEM_AVAIL;
    }
    int16_t st = 0;
    // Version 1.1 only with feature variations to carry; otherwise 1.0.
    const bool v11 = (uint32_t)pT->Version == LAYOUT_VERSION_1_1 && pT->pFeatVarTab && pT->FeatVarLength;
    const uint32_t headLen = v11 ? 14 : 10;
    // From here on the buffer passes to the caller even with a failing status, while *pLen gets
    // the new length only at the end of a successful write.
    auto done = [&](int16_t status) {
        *ppTable = o.release();
        return status;
    };

    // Header
    o.u32(0, v11 || (uint32_t)pT->Version != LAYOUT_VERSION_1_1 ? (uint32_t)pT->Version : LAYOUT_VERSION_1_0);
    pT->OffToScriptListTab = (uint16_t)headLen;
    o.u16(4, (uint16_t)headLen);

    // ScriptList
    uint32_t next = writeScriptList(o, headLen, &pT->ScriLisTab, &st);
    if (st)
        return done(st);

    // FeatureList
    const uint32_t fl = next;
    // The header's list offsets are 16-bit, so 65535 is the last position at which the list can
    // start.
    if (fl >= 0x10000)
        return done(TT_OFFSET_OVERFLOW_ERR);
    pT->OffToFeatListTab = (uint16_t)fl;
    o.u16(6, (uint16_t)fl);
    next = writeFeatureList(o, fl, &pT->FeatLisTab, &st);
    if (st)
        return done(st);

    // LookupList and subtables
    const uint32_t ll = next;
    if (ll >= 0x10000)
        return done(TT_OFFSET_OVERFLOW_ERR);
    pT->OffToLookupListTab = (uint16_t)ll;
    o.u16(8, (uint16_t)ll);
    const LookupListWrite w = {&pT->LookLisTab, WriteExtended == 1, extType, writer, badExtFormat};
    uint64_t D = writeLookupList(o, ll, w, &st);
    if (st)
        return done(st);

    // FeatureVariations, kept as read
    if (v11) {
        // The block sits behind the subtable data, often far from the header, which its 32-bit
        // offset allows. Field 10 exists only in the 14-byte header that v11 selected above.
        pT->OffToFeatVarTab = (uint32_t)D;
        o.u32(10, pT->OffToFeatVarTab);
        o.bytes((uint32_t)D, pT->pFeatVarTab, pT->FeatVarLength);
        D += pT->FeatVarLength;
    }
    // Rounds up to a multiple of four, so 61 bytes become 64. The padding is part of the length
    // handed back.
    uint64_t len = (D + 3) & ~(uint64_t)3;
    o.reserve(len);
    // Catches a failed write or reserve anywhere since the last subtable, because those report to
    // the buffer and not to st.
    if (o.status())
        return done(o.status());
    *pLen = (uint32_t)len;
    return done(0);
}

// ================================================================ release

int16_t freeLangSysTable(LangSysTable *p)
{
    fifa(&p->pFeatureIndex);
    p->FeatureCount = 0;
    return 0;
}

// Works from the inside out: the feature indices of each language system go before the array of
// records that holds the pointers to them.
int16_t freeScriptTable(ScriptTable *p)
{
    if (p->pLangSysRec)
        for (uint16_t i = 0; i < p->LangSysCount; i++)
            freeLangSysTable(&p->pLangSysRec[i].LanSysTab);
    freeLangSysTable(&p->DefaultLangSysTable);
    fifa(&p->pLangSysRec);
    p->LangSysCount = 0;
    return 0;
}

int16_t freeScriptListTable(ScriptListTable *p)
{
    if (p->pScriptRec)
        for (uint16_t i = 0; i < p->ScriptCount; i++)
            freeScriptTable(&p->pScriptRec[i].ScriTab);
    fifa(&p->pScriptRec);
    p->ScriptCount = 0;
    return 0;
}

// The parameters are part of the record, so only their character array needs releasing.
int16_t freeFeatureTable(FeatureTable *p)
{
    fifa(&p->pLookupListIndex);
    p->LookupCount = 0;
    fifa(&p->Parameters.character);
    p->Parameters.charCount = 0;
    return 0;
}

int16_t freeFeatureListTable(FeatureListTable *p)
{
    if (!p->pFeatureRecord)
        return 0;
    for (uint16_t i = 0; i < p->FeatureCount; i++)
        freeFeatureTable(&p->pFeatureRecord[i].FeatTable);
    fifa(&p->pFeatureRecord);
    p->FeatureCount = 0;
    return 0;
}

// Releases the glyph or range array and then the format record, but not the CoverageTable itself,
// which may lie inside another record. The format has to be as it was read, since it selects the
// cast.
int16_t freeCoverageTable(CoverageTable *p)
{
    if (!p || !p->pCoverageTable)
        return 0;
    if (p->CoverageFormat == 1) {
        CoverageFormat1 *f = static_cast<CoverageFormat1 *>(p->pCoverageTable);
        fifa(&f->GlyphArray);
    } else if (p->CoverageFormat == 2) {
        CoverageFormat2 *f = static_cast<CoverageFormat2 *>(p->pCoverageTable);
        fifa(&f->pRanRec);
    } else {
        ttErrorMessage("freeCoverageTable: unknown format %d\n", p->CoverageFormat);
        return 0;
    }
    fifa(&p->pCoverageTable);
    return 0;
}

// Frees only the array inside and leaves the record to its owner. freeClassDefRecord is the one
// that releases both.
int16_t freeClassDefTable(void *pClassDef, uint16_t format)
{
    if (!pClassDef)
        return 0;
    if (format == 1) {
        ClassDefFormat1Table *f = static_cast<ClassDefFormat1Table *>(pClassDef);
        fifa(&f->ClassValueArray);
        f->GlyphCount = 0;
    } else if (format == 2) {
        ClassDefFormat2Table *f = static_cast<ClassDefFormat2Table *>(pClassDef);
        fifa(&f->pClassRangeRecord);
        f->ClassRangeCount = 0;
    }
    return 0;
}

void freeClassDefRecord(void **ppClassDef, uint16_t format)
{
    if (!ppClassDef || !*ppClassDef)
        return;
    // The record knows its own format; the owner's word may be stale.
    uint16_t held = ClassDefFormatOf(*ppClassDef);
    // The format decides which struct the pointer is cast to, so a wrong one would free the wrong
    // member. The caller's value is used only if the record holds 0.
    freeClassDefTable(*ppClassDef, held ? held : format);
    fifa(ppClassDef);
}

int16_t freeDeviceTable(DeviceTable *p)
{
    if (p)
        fifa(&p->DeltaValue);
    return 0;
}

void LayoutFreeLists(SfntLayoutTable *p)
{
    freeScriptListTable(&p->ScriLisTab);
    freeFeatureListTable(&p->FeatLisTab);
    fifa(&p->pFeatVarTab);
    p->FeatVarLength = 0;
}

// For a coverage table with an allocation of its own: its contents go first, then the record.
void LayoutFreeCoveragePtr(CoverageTable **pp)
{
    if (*pp) {
        freeCoverageTable(*pp);
        fifa(pp);
    }
}

// For tables that lie side by side in one block: the contents of each go first, then the block
// once. The offsets read along with them belong to the caller.
void LayoutFreeCoverageArray(CoverageTable **tabs, uint16_t *n)
{
    if (*tabs)
        for (uint16_t i = 0; i < *n; i++)
            freeCoverageTable(&(*tabs)[i]);
    fifa(tabs);
    *n = 0;
}

void LayoutFreeLookup(LookupTable *pLT, LayoutSubFree release)
{
    if (!pLT->pSTS)
        return;
    // The subtable records are untyped, so release gets the lookup type to know what it frees.
    // This has to happen before the slots that point to them go.
    for (uint16_t i = 0; i < pLT->SubTableCount; i++)
        release(&pLT->pSTS[i], pLT->LookupType);
    fifa(&pLT->pSTS);
    pLT->SubTableCount = 0;
}

void LayoutFreeLookupList(LookupListTable *pLLT, LayoutSubFree release)
{
    fifa(&pLLT->OffToLookupTables);
    if (pLLT->pLookupTable)
        for (uint16_t i = 0; i < pLLT->LookupCount; i++)
            LayoutFreeLookup(&pLLT->pLookupTable[i], release);
    fifa(&pLLT->pLookupTable);
    pLLT->LookupCount = 0;
}

// Goes from the inside out: contents of the wrapped subtable, its slot, then the extension record.
// An extension that was never completed has no inner slot, and just the record is freed.
void LayoutFreeExtension(SubTableStruct *pSTS, uint16_t extType, LayoutSubFree release)
{
    if (!pSTS->pSubTable)
        return;
    ExtensionSubstFormat1SubTab *e = static_cast<ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
    if (e->pSTS) {
        // An inner type equal to the extension type would lead release straight back here, so it
        // is not followed.
        if (e->ExtensionLookupType != extType)
            release(e->pSTS, e->ExtensionLookupType);
        fifa(&e->pSTS);
    }
    fifa(&pSTS->pSubTable);
}

void LayoutFreeTable(SfntLayoutTable **ppT, LayoutSubFree release)
{
    if (!ppT || !*ppT)
        return;
    SfntLayoutTable *t = *ppT;
    LayoutFreeLists(t);
    LayoutFreeLookupList(&t->LookLisTab, release);
    fifa(ppT);
}

// Whether every index of the table points into its list: a language
// system's features into the feature list (0xFFFF: no required feature), a
// feature's lookups into the lookup list. One that does not is damage: what
// it names is not there.
static bool LayoutIndexesInside(const SfntLayoutTable *t)
{
    // A missing list counts as empty, so any index into it lies outside.
    const uint32_t features = t->FeatLisTab.pFeatureRecord ? t->FeatLisTab.FeatureCount : 0;
    const uint32_t lookups = t->LookLisTab.pLookupTable ? t->LookLisTab.LookupCount : 0;
    auto langSysInside = [&](const LangSysTable &l) {
        if (l.ReqFeatureIndex != 0xFFFF && l.ReqFeatureIndex >= features)
            return false;
        for (uint16_t i = 0; l.pFeatureIndex && i < l.FeatureCount; ++i)
            if (l.pFeatureIndex[i] >= features)
                return false;
        return true;
    };
    for (uint16_t i = 0; t->ScriLisTab.pScriptRec && i < t->ScriLisTab.ScriptCount; ++i) {
        const ScriptTable &s = t->ScriLisTab.pScriptRec[i].ScriTab;
        // The default language system is checked only if its offset says that it was read, as
        // otherwise its fields carry no meaning.
        if (s.OffToDefLangSysTab && !langSysInside(s.DefaultLangSysTable))
            return false;
        for (uint16_t k = 0; s.pLangSysRec && k < s.LangSysCount; ++k)
            if (!langSysInside(s.pLangSysRec[k].LanSysTab))
                return false;
    }
    for (uint32_t i = 0; i < features; ++i) {
        const FeatureTable &f = t->FeatLisTab.pFeatureRecord[i].FeatTable;
        for (uint16_t k = 0; f.pLookupListIndex && k < f.LookupCount; ++k)
            if (f.pLookupListIndex[k] >= lookups)
                return false;
    }
    return true;
}

// Builds the whole model or none: *ppT is set only at the end, and a failure leaves it null. The
// caller then owns the table and gives it back through LayoutFreeTable with a matching release.
// Damage that could be skipped over does not fail the call.
int16_t LayoutReadTable(const uint8_t *buf, uint32_t length, SfntLayoutTable **ppT, LayoutSubReader reader,
                        LayoutSubFree release)
{
    *ppT = nullptr;
    SfntLayoutTable *t = static_cast<SfntLayoutTable *>(zynmalloc(sizeof *t));
    if (!t)
        return TT_NO_MEM_AVAIL;
    TTTableCursor c(buf, length, kTTBudgetLayout);
    int16_t st = LayoutReadHeader(c, t);
    // An offset of 0 means no lookups and leaves the list empty, as with the two lists that the
    // header reader handles.
    if (st == 0 && t->OffToLookupListTab)
        st = LayoutReadLookupList(LayoutAt(c, t->OffToLookupListTab), &t->LookLisTab, reader);
    if (st) {
        // Releases a tree that may be filled only halfway, which works as long as pointers not
        // reached by the readers are null and each count was set only along with its array.
        LayoutFreeTable(&t, release);
        return st;
    }
    // Has to wait until all three lists are read, since it compares indices with the final counts.
    // The table is still returned, with its bad indices unchanged.
    if (!LayoutIndexesInside(t))
        c.damage(0);
    *ppT = t;
    return 0;
}
