// The GDEF that the font's kept and the imported layout tables share
// (ttlayoutjoin.h).
#include "ttlayoutjoin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "ttcursor.h"
#include "ttbase.h"
#include "ttgdef.h"
#include "ttglyphrenumber.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttlayout.h"
#include "ttlayoutlist.h"
#include "ttmessage.h"
#include "ttname.h"
#include "zynmalloc.h"

namespace {

// Glyph ids in ascending order without duplicates, as coverageGlyphs and markClassesOf leave them.
// Comparing two lists with == and walking them in meet both rely on that order.
typedef std::vector<uint16_t> Glyphs;

// Lists the numbers in ascending order for a note: {4, 1} gives "1, 4", and an empty set gives an
// empty string.
std::string numbers(const std::set<uint16_t> &s)
{
    std::string t;
    for (uint16_t v : s)
        t += (t.empty() ? "" : ", ") + std::to_string(v);
    return t;
}

// A lookup of the table bytes: where its flag and set words are.
struct LookupAt {
    // Both positions count from the start of the table, so put16 can write there without a second
    // parse.
    uint32_t flagAt;
    uint32_t setAt; // 0 without flag 0x0010
    uint16_t flag, set;
};

// Reads the lookup list straight from the bytes and never looks inside a subtable, so it also
// serves tables the full readers turn down. A list offset of 0 is a table without lookups and
// counts as success. On an error, out holds the lookups read before the broken one.
int16_t lookupsOf(const uint8_t *bytes, uint32_t length, std::vector<LookupAt> *out)
{
    out->clear();
    TTTableCursor c(bytes, length);
    const uint32_t version = c.u32();
    c.skip(4);
    const uint16_t list = c.u16();
    if (!c.ok() || (version >> 16) != 1)
        return TT_SYNTAX_ERR;
    if (!list)
        return 0;
    TTCursor l = c.sub(list);
    const uint16_t n = l.u16();
    // The whole offset array has to fit before the loop starts, so a large count in a short table
    // ends here.
    if (!l.ok() || !l.fits(n, 2))
        return TT_SYNTAX_ERR;
    for (uint16_t i = 0; i < n; ++i) {
        const uint16_t off = l.u16();
        TTCursor k = l.sub(off);
        k.skip(2);
        const uint16_t flag = k.u16(), subtables = k.u16();
        k.skip(2u * subtables);
        // A lookup starts at list + off with its type, flag and subtable count, two bytes each,
        // then the subtable offsets, then the set word. With list 10, off 4 and 3 subtables, the
        // flag is at 16 and the set word at 10 + 4 + 6 + 6 = 26. A lookup without flag 0x0010 has
        // no set word: setAt stays 0 and set stays 0xFFFF.
        LookupAt a = {list + (uint32_t)off + 2, 0, flag, 0xFFFF};
        if (flag & 0x0010) {
            a.setAt = list + (uint32_t)off + 6 + 2u * subtables;
            a.set = k.u16();
        }
        if (!k.ok())
            return TT_SYNTAX_ERR;
        out->push_back(a);
    }
    return 0;
}

// Stores v high byte first, as font tables hold their words. Both at and at + 1 must lie inside t;
// the callers pass positions whose words were read from the same bytes.
void put16(std::string &t, uint32_t at, uint16_t v)
{
    t[at] = (char)(v >> 8);
    t[at + 1] = (char)(v & 0xFF);
}

// Renumbers the mark glyph sets and mark attachment classes the lookups of
// a table's bytes name (numbers without an entry stay).
int16_t renumberFlags(std::string &t, const std::map<uint16_t, uint16_t> &sets,
                      const std::map<uint16_t, uint16_t> &classes)
{
    // Every flag and set is read before the first write, and the new values are worked out from
    // those first readings. Maps that swap numbers, such as 0 to 1 and 1 to 0, therefore come out
    // right, and so do two lookups that share the same bytes.
    std::vector<LookupAt> lookups;
    if (int16_t st = lookupsOf(reinterpret_cast<const uint8_t *>(t.data()), (uint32_t)t.size(), &lookups))
        return st;
    for (const LookupAt &a : lookups) {
        // The high byte of the flag is the mark attachment class and the low byte holds the flag
        // bits, which must survive. With class 3 mapped to 5, flag 0x0310 becomes 0x0510.
        const auto c = classes.find((uint16_t)(a.flag >> 8));
        if (c != classes.end())
            put16(t, a.flagAt, (uint16_t)((a.flag & 0xFF) | c->second << 8));
        // A lookup without a set word must not be searched for: its set is the filler 0xFFFF and
        // its setAt of 0 would point into the table header.
        const auto s = a.setAt ? sets.find(a.set) : sets.end();
        if (s != sets.end())
            put16(t, a.setAt, s->second);
    }
    return 0;
}

// The coverage as a sorted list without duplicates, whatever order or overlaps it was stored with,
// so that equal coverages compare equal. A null coverage, or one that cannot be expanded, gives an
// empty list.
Glyphs coverageGlyphs(const CoverageTable *c)
{
    LayoutIndexList l = {0, nullptr};
    Glyphs g;
    if (c && CoverageIndexListAlloc(c, &l) == 0)
        g.assign(l.pIndex, l.pIndex + l.count);
    LayoutIndexListFree(&l);
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

// The position in the result is the mark glyph set number that lookups use, so an empty set keeps
// its place and is not skipped. A null model or one without sets gives an empty list.
std::vector<Glyphs> markSetsOf(const SfntGdefTable *g)
{
    std::vector<Glyphs> s;
    if (g && g->pMarkGlyphSetsTable && g->pMarkGlyphSetsTable->pCoverageTab)
        for (uint16_t i = 0; i < g->pMarkGlyphSetsTable->MarkSetCount; ++i)
            s.push_back(coverageGlyphs(&g->pMarkGlyphSetsTable->pCoverageTab[i]));
    return s;
}

// The glyphs of each mark attachment class (class 0 left out).
std::map<uint16_t, Glyphs> markClassesOf(const SfntGdefTable *g)
{
    std::map<uint16_t, Glyphs> m;
    // The list starts out empty so that the free below is valid on every path, also when there is
    // no class definition and nothing was allocated.
    GlyphClassDefinitionList l = {0, nullptr};
    if (g && g->pMarkAttachClassDef &&
        GlyphClassDefinitionListAlloc(g->pMarkAttachClassDef, g->FormatOfMarkAttachClassDef, &l) == 0)
        for (uint32_t i = 0; i < l.numGIDs; ++i)
            if (l.pGlyphClass[i].cval)
                m[l.pGlyphClass[i].cval].push_back(l.pGlyphClass[i].gid);
    GlyphClassDefinitionListFree(&l);
    for (auto &e : m) {
        std::sort(e.second.begin(), e.second.end());
        e.second.erase(std::unique(e.second.begin(), e.second.end()), e.second.end());
    }
    return m;
}

// Tells whether two sorted lists share a glyph, by stepping on in the list with the smaller head.
// For {3, 7, 9} and {5, 7} it passes 3, then 5, and stops at 7. Unsorted input would make it miss
// matches.
bool meet(const Glyphs &a, const Glyphs &b)
{
    size_t i = 0, k = 0;
    while (i < a.size() && k < b.size()) {
        if (a[i] == b[k])
            return true;
        a[i] < b[k] ? ++i : ++k;
    }
    return false;
}

// The model's mark glyph sets replaced by sets (version raised to 1.2).
int16_t setMarkSets(SfntGdefTable *g, const std::vector<Glyphs> &sets)
{
    // The old sets go first, so sets must not point into the model. The lists that markSetsOf
    // returns are copies and outlive this call.
    freeMarkGlyphSetsTable(&g->pMarkGlyphSetsTable);
    g->MarkGlyphSetsDefOff = 0;
    if (sets.empty())
        return 0;
    auto *t = static_cast<MarkGlyphSetsTable *>(zynmalloc(sizeof(MarkGlyphSetsTable)));
    if (!t)
        return TT_NO_MEM_AVAIL;
    g->pMarkGlyphSetsTable = t;
    t->MarkSetTableFormat = 1;
    t->pCoverageOff = static_cast<uint32_t *>(zynmalloc(sets.size() * sizeof(uint32_t)));
    t->pCoverageTab = static_cast<CoverageTable *>(zynmalloc(sets.size() * sizeof(CoverageTable)));
    if (!t->pCoverageOff || !t->pCoverageTab)
        return TT_NO_MEM_AVAIL;
    for (size_t i = 0; i < sets.size(); ++i) {
        auto *f = static_cast<CoverageFormat1 *>(zynmalloc(sizeof(CoverageFormat1)));
        // The extra element keeps the request above zero bytes for an empty set; malloc-style
        // allocators may answer a zero request with null, which would be taken for a lack of
        // memory here.
        uint16_t *a = static_cast<uint16_t *>(zynmalloc((sets[i].size() + 1) * sizeof(uint16_t)));
        if (!f || !a) {
            free(f);
            free(a);
            return TT_NO_MEM_AVAIL;
        }
        std::copy(sets[i].begin(), sets[i].end(), a);
        f->GlyphCount = (uint16_t)sets[i].size();
        f->GlyphArray = a;
        // Coverage format 1 is a plain glyph list that must be ascending, which the sorted Glyphs
        // provide.
        t->pCoverageTab[i] = CoverageTable{1, f};
        // The count grows only after a coverage is complete, so a model given up half way through
        // counts just the sets that are filled.
        t->MarkSetCount = (uint16_t)(i + 1);
    }
    g->MarkGlyphSetsDefOff = 1; // written: the writer places it
    // Raised but never lowered: a model that already is version 1.3 because of an item variation
    // store must stay so, or its store would have no place in the header.
    if (g->Version < 0x00010002)
        g->Version = 0x00010002;
    return 0;
}

// A class definition (the record, its format and offset words of a GDEF
// model) replaced by the classes of byGlyph: format 2, a range for every
// run of consecutive glyphs of one class; none without glyphs, unless
// keepEmpty (an empty one: a GDEF without glyph classes is read otherwise
// than one whose glyphs are all of class 0).
int16_t setClassDef(void **rec, uint16_t *format, uint16_t *off, const std::map<uint16_t, uint16_t> &byGlyph,
                    bool keepEmpty = false)
{
    // The record is freed by its old format, so this has to come before the format word is
    // cleared.
    freeClassDefRecord(rec, *format);
    *format = 0;
    *off = 0;
    if (byGlyph.empty() && !keepEmpty)
        return 0;
    std::vector<ClassRangeRecord> r;
    // The map hands out glyphs in ascending order, which the ranges of format 2 need. Glyphs 5, 6
    // and 7 of class 1, then 8 and 10 of class 2, become the ranges 5-7, 8-8 and 10-10: a new
    // range starts at a change of class and at a gap.
    for (const auto &e : byGlyph) {
        // The sum is wider than 16 bits, so a range that ends at 0xFFFF gives 0x10000 and cannot
        // seem to continue at glyph 0.
        if (!r.empty() && r.back().End + 1u == e.first && r.back().Class == e.second)
            r.back().End = e.first;
        else
            r.push_back(ClassRangeRecord{e.first, e.first, e.second});
    }
    auto *f = static_cast<ClassDefFormat2Table *>(zynmalloc(sizeof(ClassDefFormat2Table)));
    // The extra record matters for keepEmpty, where r has no entries and the request would
    // otherwise be for zero bytes.
    auto *a = static_cast<ClassRangeRecord *>(zynmalloc((r.size() + 1) * sizeof(ClassRangeRecord)));
    if (!f || !a) {
        free(f);
        free(a);
        return TT_NO_MEM_AVAIL;
    }
    std::copy(r.begin(), r.end(), a);
    f->ClassFormat = 2;
    f->ClassRangeCount = (uint16_t)r.size();
    f->pClassRangeRecord = a;
    *rec = f;
    *format = 2;
    *off = 1; // written: the writer places it
    return 0;
}

// The model's mark attachment classes replaced by classes.
int16_t setMarkClasses(SfntGdefTable *g, const std::map<uint16_t, Glyphs> &classes)
{
    // Turns class to glyphs into glyph to class, the form setClassDef takes. A glyph listed under
    // two classes ends up in the higher one, since the classes are visited in ascending order.
    std::map<uint16_t, uint16_t> byGlyph;
    for (const auto &c : classes)
        for (uint16_t x : c.second)
            byGlyph[x] = c.first;
    return setClassDef(&g->pMarkAttachClassDef, &g->FormatOfMarkAttachClassDef, &g->MarkAttachClassDefOff, byGlyph);
}

// The glyph class of each glyph a class definition lists (class 0 left out).
std::map<uint16_t, uint16_t> classesOf(const void *rec, uint16_t format)
{
    // A glyph that is missing from the result is of class 0, so callers treat "not found" and 0
    // alike. If the definition lists a glyph twice, the later entry with a class other than 0
    // counts.
    std::map<uint16_t, uint16_t> m;
    GlyphClassDefinitionList l = {0, nullptr};
    if (rec && GlyphClassDefinitionListAlloc(rec, format, &l) == 0)
        for (uint32_t i = 0; i < l.numGIDs; ++i)
            if (l.pGlyphClass[i].cval)
                m[l.pGlyphClass[i].gid] = l.pGlyphClass[i].cval;
    GlyphClassDefinitionListFree(&l);
    return m;
}

// Owns a GDEF model and frees it when the scope ends, so the many early returns of
// ttLayoutJoinGdef and ttGdefCompare need no cleanup of their own.
struct GdefModel {
    SfntGdefTable *t = nullptr;
    ~GdefModel() { SfntFreeIntGdef(&t); }
};

// An empty GDEF of version 1.0 (the font had none).
int16_t emptyGdef(SfntGdefTable **t)
{
    *t = static_cast<SfntGdefTable *>(zynmalloc(sizeof(SfntGdefTable)));
    if (!*t)
        return TT_NO_MEM_AVAIL;
    (*t)->Version = 0x00010000;
    return 0;
}

// The device tables of format 0x8000 of a GPOS model, by walking its value
// records and anchors.
class VariationDevices
{
  public:
    uint32_t count = 0;
    std::vector<uint32_t> *items = nullptr; // outer << 16 | inner of each, when given

    // For this format the size fields do not hold sizes but the two halves of an index into the
    // item variation store. A StartSize of 2 and an EndSize of 5 are stored as 0x00020005. Null
    // and ordinary device tables are passed over.
    void device(const DeviceTable *d)
    {
        if (d && d->DeltaFormat == kVariationIndexFormat) {
            ++count;
            if (items)
                items->push_back((uint32_t)d->StartSize << 16 | d->EndSize);
        }
    }
    void value(const ValueRecord *v)
    {
        if (v)
            for (const DeviceTable *d : v->pDevice)
                device(d);
    }
    // Format 3 is the anchor format that has device tables. The offset word decides whether one is
    // present; with an offset of 0 the pointer is not looked at.
    void anchor(const AnchorTable &a)
    {
        if (a.AnchorFormat == 3) {
            device(a.XDeviceTable ? a.pXDeviceTable : nullptr);
            device(a.YDeviceTable ? a.pYDeviceTable : nullptr);
        }
    }
    void marks(const MarkArrayTable &m)
    {
        for (uint16_t i = 0; m.pMarkRecord && i < m.MarkCount; ++i)
            anchor(m.pMarkRecord[i].Anchor);
    }
    // Picks the structure by lookup type and then by format, since the same pointer stands for a
    // different layout in each case. A type or format without a branch adds nothing to the count.
    void subtable(uint16_t type, const SubTableStruct &s)
    {
        if (!s.pSubTable)
            return;
        switch (type) {
        case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
            if (s.SubstFormat == 1) {
                value(static_cast<const SingleAdjustPos1SubTab *>(s.pSubTable)->Value);
            } else if (s.SubstFormat == 2) {
                const auto *p = static_cast<const SingleAdjustPos2SubTab *>(s.pSubTable);
                for (uint16_t i = 0; p->Value && i < p->ValueCount; ++i)
                    value(&p->Value[i]);
            }
            break;
        case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
            if (s.SubstFormat == 1) {
                const auto *p = static_cast<const PairPositionFormat1Subtable *>(s.pSubTable);
                for (uint16_t i = 0; p->PairSetTab && i < p->PairSetCount; ++i)
                    for (uint16_t k = 0; p->PairSetTab[i].PairValueRec && k < p->PairSetTab[i].PairValueCount; ++k) {
                        // In format 1 the pair holds pointers to value records, which may be null,
                        // while the class records of format 2 below hold the value records
                        // themselves, hence the address operator there.
                        value(p->PairSetTab[i].PairValueRec[k].Value1);
                        value(p->PairSetTab[i].PairValueRec[k].Value2);
                    }
            } else if (s.SubstFormat == 2) {
                const auto *p = static_cast<const PairPositionFormat2Subtable *>(s.pSubTable);
                for (uint16_t i = 0; p->pClass1Record && i < p->Class1Count; ++i)
                    for (uint16_t k = 0; p->pClass1Record[i].pClass2Record && k < p->Class2Count; ++k) {
                        value(&p->pClass1Record[i].pClass2Record[k].Value1);
                        value(&p->pClass1Record[i].pClass2Record[k].Value2);
                    }
            }
            break;
        case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT: {
            const auto *p = static_cast<const CursivePosFormat1SubTable *>(s.pSubTable);
            for (uint16_t i = 0; p->pEntryExitRecord && i < p->EntryExitCount; ++i) {
                // An entry or exit anchor is optional: an offset of 0 means the glyph has none,
                // and the anchor beside it is not visited.
                if (p->pEntryExitRecord[i].EntryAnchorOff)
                    anchor(p->pEntryExitRecord[i].EntryAnchorTab);
                if (p->pEntryExitRecord[i].ExitAnchorOff)
                    anchor(p->pEntryExitRecord[i].ExitAnchorTab);
            }
            break;
        }
        // Mark-to-mark subtables are read through the mark-to-base structure. The two structures
        // must keep the same layout for this shared branch to work.
        case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
        case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT: {
            const auto *p = static_cast<const MarkBasePosFormat1Subtable *>(s.pSubTable);
            marks(p->MAT);
            for (uint16_t i = 0; p->BAT.pBaseRecord && i < p->BAT.BaseCount; ++i)
                for (uint16_t k = 0; p->BAT.pBaseRecord[i].pBaseAnchor && k < p->ClassCount; ++k)
                    if (p->BAT.pBaseRecord[i].pBaseAnchor[k].BaseAnchor)
                        anchor(p->BAT.pBaseRecord[i].pBaseAnchor[k].Anchor);
            break;
        }
        case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT: {
            const auto *p = static_cast<const MarkLigPosFormat1Subtable *>(s.pSubTable);
            marks(p->MAT);
            for (uint16_t i = 0; p->LArrT.pLigAttTab && i < p->LArrT.LigCount; ++i) {
                const LigAttachTable &l = p->LArrT.pLigAttTab[i];
                // A ligature has a row of anchors for each component, with one slot per mark
                // class. The offset array says which slots are in use, so it has to be there
                // before the anchors are read.
                for (uint16_t c = 0; l.pComponentRecord && c < l.ComponentCount; ++c)
                    for (uint16_t k = 0; l.pComponentRecord[c].pAnchor && l.pComponentRecord[c].LigAnchorOff &&
                                         k < p->ClassCount;
                         ++k)
                        if (l.pComponentRecord[c].LigAnchorOff[k])
                            anchor(l.pComponentRecord[c].pAnchor[k]);
            }
            break;
        }
        case GPOS_LOOKUP_TYPE_EXTENSION: {
            const auto *e = static_cast<const ExtensionSubstFormat1SubTab *>(s.pSubTable);
            // The wrapped subtable is walked under its real type. An extension inside an extension
            // is not followed, which limits the recursion to one step.
            if (e->pSTS && e->ExtensionLookupType != GPOS_LOOKUP_TYPE_EXTENSION)
                subtable(e->ExtensionLookupType, *e->pSTS);
            break;
        }
        default:
            break;
        }
    }
};

} // namespace

// Counts uses, not distinct indexes: two value records with the same device index count twice and
// give two items. items may be null when just the count is wanted; otherwise it is emptied first,
// so it is empty for a null model as well.
uint32_t ttLayoutVariationDevices(const SfntLayoutTable *gpos, std::vector<uint32_t> *items)
{
    VariationDevices v;
    v.items = items;
    if (items)
        items->clear();
    if (!gpos || !gpos->LookLisTab.pLookupTable)
        return 0;
    for (uint16_t i = 0; i < gpos->LookLisTab.LookupCount; ++i) {
        const LookupTable &l = gpos->LookLisTab.pLookupTable[i];
        for (uint16_t k = 0; l.pSTS && k < l.SubTableCount; ++k)
            v.subtable(l.LookupType, l.pSTS[k]);
    }
    return v.count;
}

// The counterpart for GDEF, where the ligature carets can carry device tables. It counts format 3
// carets whose device is a variation index; a null model gives 0.
uint32_t ttGdefVariationDevices(const SfntGdefTable *gdef)
{
    uint32_t n = 0;
    const LigCaretListTable *l = gdef ? gdef->pLigCaretListTable : nullptr;
    for (uint16_t i = 0; l && l->pLigGlyph && i < l->LigGlyphCount; ++i)
        for (uint16_t k = 0; l->pLigGlyph[i].pCarValTab && k < l->pLigGlyph[i].CaretCount; ++k) {
            const CaretValueTable &c = l->pLigGlyph[i].pCarValTab[k];
            n += c.CaretValueFormat == 3 && c.devtab.DeltaFormat == kVariationIndexFormat;
        }
    return n;
}

// The number of feature variation records, read from the raw bytes the model keeps. The first four
// bytes are the version and the next four the count, high byte first: 00 01 00 00 00 00 00 02
// gives 2. A table of another version than 1.1, or with fewer than 8 bytes there, gives 0.
uint32_t ttLayoutFeatureVariations(const SfntLayoutTable *t)
{
    if (!t || (uint32_t)t->Version != LAYOUT_VERSION_1_1 || !t->pFeatVarTab || t->FeatVarLength < 8)
        return 0;
    const uint8_t *b = t->pFeatVarTab;
    return (uint32_t)b[4] << 24 | (uint32_t)b[5] << 16 | (uint32_t)b[6] << 8 | b[7];
}

// Reads the table just to count its variation data and frees the model again. False means that the
// table could not be read, and both counts are then 0. GSUB has no device tables, so devices stays
// 0 for it.
bool ttLayoutVariationData(const uint8_t *bytes, uint32_t length, bool gpos, uint32_t *devices,
                           uint32_t *featureVariations)
{
    *devices = *featureVariations = 0;
    SfntLayoutTable *t = nullptr;
    // The message sink is shared by the readers, so it is swapped for a silent one around the
    // single read and put back before any return.
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    const int16_t st = gpos ? SfntExtIntGpos(bytes, &t, length) : SfntExtIntGsub(bytes, &t, length);
    ttSetMessageSink(old);
    if (st || !t) {
        // The free also runs after a failed read, because the reader may have left a partly built
        // model behind.
        gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
        return false;
    }
    *devices = gpos ? ttLayoutVariationDevices(t, nullptr) : 0;
    *featureVariations = ttLayoutFeatureVariations(t);
    gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
    return true;
}

// Collects what the lookups of a table need from the GDEF. Whatever refs held before is discarded,
// also when there is no model.
void ttLayoutGdefRefs(const SfntLayoutTable *t, bool gpos, LayoutGdefRefs *refs)
{
    *refs = LayoutGdefRefs();
    if (!t || !t->LookLisTab.pLookupTable)
        return;
    for (uint16_t i = 0; i < t->LookLisTab.LookupCount; ++i) {
        const LookupTable &l = t->LookLisTab.pLookupTable[i];
        // The low bits and the high byte are separate filters, and a flag can use both. Flag
        // 0x0310 adds its mark glyph set and also mark attachment class 3; a high byte of 0 names
        // no class.
        if (l.LookupFlag & 0x0010)
            refs->markSets.insert(l.MarkFilteringSet);
        if (l.LookupFlag >> 8)
            refs->markClasses.insert((uint16_t)(l.LookupFlag >> 8));
    }
    if (gpos)
        refs->varDevices = ttLayoutVariationDevices(t, nullptr);
}

// Entry k is the flag and mark glyph set of lookup k, with 0xFFFF for the set when the flag does
// not use one. When the status is an error, byLookup still holds the lookups before the broken
// one.
int16_t ttLayoutLookupFlags(const uint8_t *bytes, uint32_t length,
                            std::vector<std::pair<uint16_t, uint16_t>> *byLookup)
{
    std::vector<LookupAt> lookups;
    byLookup->clear();
    const int16_t st = lookupsOf(bytes, length, &lookups);
    for (const LookupAt &a : lookups)
        byLookup->push_back({a.flag, a.set});
    return st;
}

// Tries the full reader first and falls back on the bare lookup list when that one fails. The
// fallback still finds the sets and classes, since they sit in the lookup headers, and an error is
// returned just when the lookup list itself is broken.
int16_t ttLayoutGdefRefsOfBytes(const uint8_t *bytes, uint32_t length, bool gpos, LayoutGdefRefs *refs)
{
    *refs = LayoutGdefRefs();
    SfntLayoutTable *t = nullptr;
    // The readers' own notes are not the user's here.
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    const int16_t st = gpos ? SfntExtIntGpos(bytes, &t, length) : SfntExtIntGsub(bytes, &t, length);
    ttSetMessageSink(old);
    if (st == 0 && t) {
        ttLayoutGdefRefs(t, gpos, refs);
        gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
        return 0;
    }
    std::vector<std::pair<uint16_t, uint16_t>> flags;
    if (int16_t f = ttLayoutLookupFlags(bytes, length, &flags))
        return f;
    for (const auto &f : flags) {
        if (f.first & 0x0010)
            refs->markSets.insert(f.second);
        if (f.first >> 8)
            refs->markClasses.insert((uint16_t)(f.first >> 8));
    }
    // The fallback does not look into subtables, so device tables may be there uncounted.
    // ttLayoutJoinGdef takes an incomplete result as possibly naming variation data: it refuses
    // such an imported table, and for a font's table it keeps all the sets and classes of the
    // font.
    refs->complete = false;
    return 0;
}

// A status other than 0 means a failure such as lack of memory; a join that cannot be done returns
// 0 with a text in refusal. Callers have to look at both before using gdef or the tables. The refs
// are filled here for the imported tables, but refs and use of the font's own tables must be
// filled beforehand.
int16_t ttLayoutJoinGdef(LayoutJoin *j)
{
    j->gdefChanged = false;
    j->classesKept = 0;
    j->gdef.clear();
    j->notes.clear();
    j->refusal.clear();
    // The imported GDEF can take the font's place only if there is one; a request to replace
    // without it leaves the font's GDEF as the base.
    const bool replace = j->replaceGdef && j->importedGdef;
    for (LayoutJoinTable &t : j->tables)
        if (t.present && t.imported &&
            ttLayoutGdefRefsOfBytes(reinterpret_cast<const uint8_t *>(t.bytes.data()), (uint32_t)t.bytes.size(),
                                    std::strcmp(t.tag, "GPOS") == 0, &t.refs) != 0) {
            j->refusal = std::string("the imported '") + t.tag + "' table does not read";
            return 0;
        }
    // The tables made with the other GDEF than the one the font takes; the
    // font's tables kept beside a compiled GDEF that replaces the font's
    // (they keep the glyph classes they rely on).
    bool movers = false, kept = false;
    for (const LayoutJoinTable &t : j->tables) {
        // A table moves if its origin differs from that of the GDEF that stays. When the import
        // replaces, these are the font's kept tables; otherwise they are the imported ones. Tables
        // that refer to nothing in a GDEF do not count.
        movers |= t.present && t.imported != replace && t.refs.any();
        kept |= t.present && !t.imported;
    }
    bool classJoin = replace && j->classesInferred && j->fontGdef && kept;
    // The base is the GDEF that is changed and written out; the donor is the one the moving tables
    // were made with, and it is only read.
    const uint8_t *baseBytes = replace ? j->importedGdef : j->fontGdef;
    const uint32_t baseLength = replace ? j->importedGdefLength : j->fontGdefLength;
    const uint8_t *donorBytes = replace ? j->fontGdef : j->importedGdef;
    const uint32_t donorLength = replace ? j->fontGdefLength : j->importedGdefLength;
    // With nothing to move and no glyph classes to keep, or no donor to take them from,
    // gdefChanged stays false and gdef stays empty: the tables go on as they are.
    if ((!movers && !classJoin) || !donorBytes)
        return 0;

    const char *fontWhat = "the font's 'GDEF'", *importWhat = "the imported 'GDEF'";
    GdefModel base, donor;
    // This happens only when the font's GDEF stays and the font has none, since replace requires
    // an imported one. The imported parts are then added to an empty table.
    if (!baseBytes) {
        if (int16_t st = emptyGdef(&base.t))
            return st;
    } else if (int16_t st = SfntExtIntGdef(baseBytes, &base.t, baseLength)) {
        // Lack of memory is passed on as a status, while a damaged table is a property of the
        // input and becomes a refusal with a text.
        if (st == TT_NO_MEM_AVAIL)
            return st;
        j->refusal = std::string(replace ? importWhat : fontWhat) + " does not read (status " + std::to_string(st) + ")";
        return 0;
    }
    if (int16_t st = SfntExtIntGdef(donorBytes, &donor.t, donorLength)) {
        if (st == TT_NO_MEM_AVAIL)
            return st;
        // The font's damaged GDEF has no glyph classes to keep.
        if (!movers)
            return 0;
        j->refusal = std::string(replace ? fontWhat : importWhat) + " does not read (status " + std::to_string(st) +
                     "): what the " + (replace ? "font's" : "imported") + " layout tables name in it cannot be kept";
        return 0;
    }
    // Other names for the same two models, by origin instead of by role. They own nothing, and one
    // of them is the base, so a change to base.t shows through it too.
    SfntGdefTable *fontModel = replace ? donor.t : base.t, *importModel = replace ? base.t : donor.t;

    // Which of the font's parts its kept tables need, and which of the
    // import's parts its tables need; in the kept GDEF all of it stays.
    std::set<uint16_t> fontSets, fontClasses, importSets, importClasses;
    bool fontVar = false, everySet = false, everyClass = false;
    std::string fontTables, importTables;
    for (const LayoutJoinTable &t : j->tables) {
        if (!t.present)
            continue;
        if (t.imported) {
            importSets.insert(t.refs.markSets.begin(), t.refs.markSets.end());
            importClasses.insert(t.refs.markClasses.begin(), t.refs.markClasses.end());
            // Device tables index the item variation store of their own GDEF, and no index is
            // rewritten in this join. An imported table that uses them, or that could not be
            // searched for them, stops it.
            if (t.refs.varDevices || !t.refs.complete) {
                j->refusal = std::string("the imported '") + t.tag + "' names variation data the import cannot keep";
                return 0;
            }
        } else if (t.refs.any()) {
            fontSets.insert(t.refs.markSets.begin(), t.refs.markSets.end());
            fontClasses.insert(t.refs.markClasses.begin(), t.refs.markClasses.end());
            // A font table that was not fully read may use more than was found, so it counts as a
            // user of the variation store and makes the join keep every set and class of the font.
            fontVar |= t.refs.varDevices || !t.refs.complete;
            everySet |= !t.refs.complete;
            everyClass |= !t.refs.complete;
            fontTables += (fontTables.empty() ? "'" : " and '") + std::string(t.tag) + "'";
        }
    }
    (void)importTables;
    // These lists are copies, taken before the base is changed. setMarkSets and setMarkClasses
    // free the old tables of the base, which are the tables of one of these two models.
    const std::vector<Glyphs> fontSetList = markSetsOf(fontModel), importSetList = markSetsOf(importModel);
    const std::map<uint16_t, Glyphs> fontClassMap = markClassesOf(fontModel), importClassMap = markClassesOf(importModel);
    if (!replace) {
        // The font's GDEF stays: every part of it is kept.
        everySet = everyClass = true;
    } else {
        // The imported GDEF's own parts all go into the joined one.
        for (size_t i = 0; i < importSetList.size(); ++i)
            importSets.insert((uint16_t)i);
        for (const auto &c : importClassMap)
            importClasses.insert(c.first);
    }

    // Mark glyph sets: the font's at their numbers (up to the last one its
    // tables name), the import's after them or on an equal one.
    std::vector<Glyphs> sets;
    size_t keptSets = 0;
    if (everySet)
        keptSets = fontSetList.size();
    else if (!fontSets.empty())
        keptSets = std::min<size_t>(fontSetList.size(), *fontSets.rbegin() + 1u);
    sets.assign(fontSetList.begin(), fontSetList.begin() + (long)keptSets);
    std::map<uint16_t, uint16_t> setMap;
    for (uint16_t k : importSets) {
        // The lookup names a set the imported GDEF does not have. There is nothing to copy, and
        // the number stays as it is in the lookup.
        if (k >= importSetList.size())
            continue;
        // Equal sets are shared instead of stored twice. With 5 sets kept, an import set 0 that
        // equals set 2 maps to 2, and a new import set 1 is appended as 5. The search also covers
        // the sets appended earlier in this loop.
        const auto same = std::find(sets.begin(), sets.end(), importSetList[k]);
        if (same == sets.end() && sets.size() >= 0xFFFF) {
            j->refusal = "the joined 'GDEF' would hold more than 65535 mark glyph sets";
            return 0;
        }
        const uint16_t to = same != sets.end() ? (uint16_t)(same - sets.begin()) : (uint16_t)sets.size();
        if (same == sets.end())
            sets.push_back(importSetList[k]);
        // Numbers that stay the same are left out, so an empty map means the lookups need no
        // rewriting; renumberFlags leaves a number without an entry alone.
        if (to != k)
            setMap[k] = to;
    }

    // Mark attachment classes: the font's at their numbers, the import's on
    // an equal one, or on a free number when they share no glyph with any.
    std::map<uint16_t, Glyphs> classes;
    for (const auto &c : fontClassMap)
        if (everyClass || fontClasses.count(c.first))
            classes[c.first] = c.second;
    std::map<uint16_t, uint16_t> classMap;
    std::set<uint16_t> dropped;
    // Kept apart from importClasses, which also holds the imported GDEF's own classes when it
    // replaces the font's. The difference decides below whether a clash is fatal.
    std::set<uint16_t> named; // classes the imported tables name
    for (const LayoutJoinTable &t : j->tables)
        if (t.present && t.imported)
            named.insert(t.refs.markClasses.begin(), t.refs.markClasses.end());
    for (uint16_t k : importClasses) {
        const auto c = importClassMap.find(k);
        if (c == importClassMap.end())
            continue;
        // 0 stands for "no equal class found", which is unambiguous because markClassesOf never
        // yields class 0.
        uint16_t to = 0;
        bool clash = false;
        // An equal class settles the matter even if a clash was noted before it was reached, so
        // the clash is looked at only while to is still 0.
        for (const auto &e : classes) {
            if (e.second == c->second) {
                to = e.first;
                break;
            }
            clash |= meet(e.second, c->second);
        }
        // A glyph has one mark attachment class. If the font has class 1 with glyphs {10, 11} and
        // the import has class 2 with {11, 12}, glyph 11 would need both. A class that no imported
        // lookup names is dropped; one that is named makes the join impossible.
        if (!to && clash) {
            if (!named.count(k)) {
                dropped.insert(k);
                continue;
            }
            std::string with;
            for (const auto &e : classes)
                if (meet(e.second, c->second))
                    with += (with.empty() ? "" : ", ") + std::to_string(e.first);
            j->refusal = "mark attachment class " + std::to_string(k) +
                         " of the imported layout tables shares glyphs with class " + with + " that the font's " +
                         fontTables + " name: a glyph can be of one class only";
            return 0;
        }
        if (!to) {
            // The class keeps its own number if that is free, else it gets the lowest free one.
            // With class 1 taken, an import class 1 tries 1 again and then ends on 2. The limit is
            // 255 because a lookup flag has one byte for the class; if the number is still taken
            // after the loop, none was free.
            to = k;
            for (uint16_t n = 1; classes.count(to) && n <= 255; ++n)
                to = n;
            if (classes.count(to)) {
                j->refusal = "the joined 'GDEF' would hold more than 255 mark attachment classes";
                return 0;
            }
            classes[to] = c->second;
        }
        if (to != k)
            classMap[k] = to;
    }

    // The item variation store: the font's, where its kept tables index it.
    if (replace && fontVar && fontModel->pItemVarStore) {
        if (importModel->pItemVarStore) {
            j->refusal = "the imported 'GDEF' holds an item variation store of its own beside the font's one that its " +
                         fontTables + " index";
            return 0;
        }
        base.t->pItemVarStore = static_cast<uint8_t *>(zynmalloc(fontModel->ItemVarStoreLength));
        if (!base.t->pItemVarStore)
            return TT_NO_MEM_AVAIL;
        std::memcpy(base.t->pItemVarStore, fontModel->pItemVarStore, fontModel->ItemVarStoreLength);
        base.t->ItemVarStoreLength = fontModel->ItemVarStoreLength;
        base.t->ItemVarStoreOff = 1;
        // Version 1.3 is the first whose header has a word for the store. setMarkSets, which runs
        // later, raises the version only from below 1.2 and so leaves this alone.
        base.t->Version = 0x00010003;
        j->notes.push_back("the imported 'GDEF' keeps the item variation store of the font's 'GDEF' that its " +
                           fontTables + " index");
    }

    // Glyph classes: the font's for every glyph its kept tables rely on.
    if (classJoin) {
        uint8_t relied = 0;
        std::vector<uint16_t> named;
        std::string users;
        for (const LayoutJoinTable &t : j->tables)
            if (t.present && !t.imported) {
                // Bit n stands for glyph class n. For a table whose use is not known, 0x1E sets
                // bits 1 to 4, so it is taken to rely on all four glyph classes.
                relied |= t.use.known ? t.use.classes : (uint8_t)0x1E;
                named.insert(named.end(), t.use.glyphs.begin(), t.use.glyphs.end());
                users += (users.empty() ? "'" : " and '") + std::string(t.tag) + "'";
            }
        // Needed for the binary_search below; the glyphs come in one table after another.
        // Duplicates do no harm there.
        std::sort(named.begin(), named.end());
        const std::map<uint16_t, uint16_t> fontClass = classesOf(fontModel->pGlyphClassDef,
                                                                 fontModel->FormatOfGlyphClassDef),
                                           importClass = classesOf(importModel->pGlyphClassDef,
                                                                   importModel->FormatOfGlyphClassDef);
        // Starts from the imported classes, so a glyph the font's tables do not rely on keeps the
        // class the import gave it.
        std::map<uint16_t, uint16_t> joined = importClass;
        std::set<uint16_t> glyphs(named.begin(), named.end());
        for (const auto &e : fontClass)
            glyphs.insert(e.first);
        for (const auto &e : importClass)
            glyphs.insert(e.first);
        // relied has 8 bits, hence the upper bound of 7. Class 0 is never relied on by itself; a
        // glyph of class 0 matters through its class in the other GDEF or because a table names
        // it.
        const auto reliedOn = [&](uint16_t c) { return c >= 1 && c <= 7 && (relied >> c & 1); };
        for (uint16_t g : glyphs) {
            const auto f = fontClass.find(g), i = importClass.find(g);
            const uint16_t fc = f == fontClass.end() ? 0 : f->second, ic = i == importClass.end() ? 0 : i->second;
            // Either side can make the font's class win. With relied 0x08 (class 3), a glyph of
            // font class 3 and import class 1 goes back to 3, and one of font class 0 and import
            // class 3 loses its class. Font class 1 against import class 2 stays 2, unless a kept
            // table names the glyph.
            if (fc == ic || !(reliedOn(fc) || reliedOn(ic) || std::binary_search(named.begin(), named.end(), g)))
                continue;
            if (fc)
                joined[g] = fc;
            else
                joined.erase(g);
            ++j->classesKept;
        }
        if (j->classesKept) {
            // Has to follow the reading of importClass, because this frees the base's class
            // definition, which is the import's. keepEmpty is set if either GDEF had a class
            // definition, so taking away the last class leaves an empty definition and not a
            // missing one.
            if (int16_t st = setClassDef(&base.t->pGlyphClassDef, &base.t->FormatOfGlyphClassDef,
                                         &base.t->GlyphClassDefOff, joined,
                                         fontModel->pGlyphClassDef || importModel->pGlyphClassDef))
                return st;
            j->notes.push_back("the imported 'GDEF' keeps the glyph class of the font's 'GDEF' of " +
                               std::to_string(j->classesKept) + " glyphs that the font's " + users + " rel" +
                               (users.find(" and ") == std::string::npos ? "ies" : "y") + " on");
        }
    }

    // The joined lists replace the base's tables, also when they are empty, in which case the part
    // disappears from the model.
    if (int16_t st = setMarkSets(base.t, sets))
        return st;
    if (int16_t st = setMarkClasses(base.t, classes))
        return st;
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    if (int16_t st = SfntIntExtGdef(base.t, &bytes, &length)) {
        if (st == TT_NO_MEM_AVAIL)
            return st;
        j->refusal = "the joined 'GDEF' cannot be written (status " + std::to_string(st) + ")";
        return 0;
    }
    // The writer hands over a buffer that this method must free; the result keeps a copy of it.
    j->gdef.assign(reinterpret_cast<const char *>(bytes), length);
    free(bytes);
    j->gdefChanged = true;
    // The lookups are rewritten only after the joined GDEF has been written, so a refusal from the
    // writer leaves the imported tables with their old numbers.
    for (LayoutJoinTable &t : j->tables)
        if (t.present && t.imported && (!setMap.empty() || !classMap.empty()))
            if (renumberFlags(t.bytes, setMap, classMap) != 0) {
                j->refusal = std::string("the imported '") + t.tag + "' table does not read";
                return 0;
            }

    // What was joined.
    if (replace) {
        if (!fontSets.empty() || (everySet && keptSets))
            j->notes.push_back("the imported 'GDEF' keeps the mark glyph sets " +
                               numbers(everySet ? std::set<uint16_t>() : fontSets) + " of the font's 'GDEF' that its " +
                               fontTables + " name");
        if (!fontClasses.empty())
            j->notes.push_back("the imported 'GDEF' keeps the mark attachment classes " + numbers(fontClasses) +
                               " of the font's 'GDEF' that its " + fontTables + " name");
    } else {
        // The numbers in the joined GDEF, not those of the import. Sets and classes that were
        // matched to an equal one of the font are listed as well; a number the imported GDEF does
        // not define is not.
        std::set<uint16_t> addedSets, addedClasses;
        for (uint16_t k : importSets)
            if (k < importSetList.size())
                addedSets.insert(setMap.count(k) ? setMap[k] : k);
        for (uint16_t k : importClasses)
            if (importClassMap.count(k))
                addedClasses.insert(classMap.count(k) ? classMap[k] : k);
        if (!addedSets.empty())
            j->notes.push_back("the font's 'GDEF' takes the mark glyph sets the imported layout tables name, as sets " +
                               numbers(addedSets));
        if (!addedClasses.empty())
            j->notes.push_back("the font's 'GDEF' takes the mark attachment classes the imported layout tables "
                               "name, as classes " +
                               numbers(addedClasses));
    }
    for (const auto &m : setMap)
        j->notes.push_back("mark glyph set " + std::to_string(m.first) + " of the imported layout tables is set " +
                           std::to_string(m.second));
    for (const auto &m : classMap)
        j->notes.push_back("mark attachment class " + std::to_string(m.first) +
                           " of the imported layout tables is class " + std::to_string(m.second));
    if (!dropped.empty())
        j->notes.push_back("mark attachment classes " + numbers(dropped) +
                           " of the imported 'GDEF', which no lookup names, are left out: they share glyphs with "
                           "the classes the font's " +
                           fontTables + " name");
    return 0;
}

// Finds the glyph classes and glyphs whose meaning a table depends on, for the class join in
// ttLayoutJoinGdef. The status is 0 even for an unreadable table, which gets the widest assumption
// instead.
int16_t ttLayoutClassUse(const uint8_t *bytes, uint32_t length, bool gpos, LayoutClassUse *use)
{
    *use = LayoutClassUse();
    use->known = true;
    // The marks always: the shaping gives them no advance and the lookups
    // that attach marks or skip them find them by their class.
    use->classes = 1u << 3;
    std::vector<LookupAt> lookups;
    if (lookupsOf(bytes, length, &lookups) != 0 || ttLayoutNamedGlyphs(bytes, length, gpos, &use->glyphs) != 0) {
        // What was collected up to the failure is not used. All four glyph classes, bits 1 to 4,
        // are taken as relied on, which covers every glyph that has one of them in either GDEF.
        use->glyphs.clear();
        use->classes = 0x1E;
        return 0;
    }
    // Flag 0x0002 skips base glyphs (class 1) and 0x0004 skips ligatures (class 2), so both depend
    // on who is in the class. A lookup with flag 0x0006 makes the result 0x0E together with the
    // marks. Flag 0x0008, which skips marks, needs no test because their bit is already set.
    for (const LookupAt &a : lookups) {
        if (a.flag & 0x0002)
            use->classes |= 1u << 1;
        if (a.flag & 0x0004)
            use->classes |= 1u << 2;
    }
    return 0;
}

// Covers losses, changes and gains, and also a class definition that appears or disappears without
// any glyph changing class. Added mark glyph sets show up through the two totals, since
// markSetsChanged goes over the sets of the first GDEF only.
bool GdefChanges::any() const
{
    uint32_t lost = 0;
    for (uint32_t n : classLost)
        lost += n;
    return lost || classGained || attachChanged || attachGained || caretsLost || caretsChanged || caretsGained ||
           pointsLost || pointsChanged || markSetsChanged || markSets != markSetsAfter || caretVariations ||
           hadClassDef != classDefAfter;
}

namespace {

// The carets (format, coordinate, point) or attachment points of each
// glyph of a GDEF model, as words.
std::map<uint16_t, std::vector<int32_t>> caretsOf(const SfntGdefTable *g)
{
    std::map<uint16_t, std::vector<int32_t>> m;
    const LigCaretListTable *l = g ? g->pLigCaretListTable : nullptr;
    if (!l || !l->pLigGlyph || !l->LigGlyphCount)
        return m;
    // The index list is used as it comes and not through coverageGlyphs, because position i in it
    // belongs to entry i of the ligature list. Both counts bound the loop in case they differ.
    LayoutIndexList cov = {0, nullptr};
    if (CoverageIndexListAlloc(l->pCoverageTable, &cov) == 0)
        for (uint16_t i = 0; i < l->LigGlyphCount && i < cov.count; ++i) {
            // The entry is made even for a glyph without carets, so such a glyph still counts as
            // listed when two tables are compared.
            std::vector<int32_t> &v = m[cov.pIndex[i]];
            const LigGlyph &lg = l->pLigGlyph[i];
            for (uint16_t k = 0; lg.pCarValTab && k < lg.CaretCount; ++k) {
                const CaretValueTable &c = lg.pCarValTab[k];
                // Two words for each caret, so a change of format shows even if the number stays
                // the same. Format 2 names a contour point, and the other formats are compared by
                // coordinate; the device of format 3 is left to ttGdefVariationDevices.
                v.push_back(c.CaretValueFormat);
                v.push_back(c.CaretValueFormat == 2 ? c.CaretValuePoint : c.Coordinate);
            }
        }
    LayoutIndexListFree(&cov);
    return m;
}

// Unlike caretsOf, this needs a model that is not null. The attachment list is a part of the model
// and not a pointer, so its offset word tells whether the table had one.
std::map<uint16_t, std::vector<int32_t>> pointsOf(const SfntGdefTable *g)
{
    std::map<uint16_t, std::vector<int32_t>> m;
    const AttachListTable &a = g->AttachListTab;
    if (!g->AttachListOff || !a.GlyphCount || !a.pAttachPointTable)
        return m;
    LayoutIndexList cov = {0, nullptr};
    if (CoverageIndexListAlloc(a.pCoverageTable, &cov) == 0)
        for (uint16_t i = 0; i < a.GlyphCount && i < cov.count; ++i) {
            std::vector<int32_t> &v = m[cov.pIndex[i]];
            for (uint16_t k = 0; a.pAttachPointTable[i].PointIndex && k < a.pAttachPointTable[i].PointCount; ++k)
                v.push_back(a.pAttachPointTable[i].PointIndex[k]);
        }
    LayoutIndexListFree(&cov);
    return m;
}

// Entries of before lost, changed, and entries of after only.
template <class V>
void compareEntries(const std::map<uint16_t, V> &before, const std::map<uint16_t, V> &after, uint32_t *lost,
                    uint32_t *changed, uint32_t *gained)
{
    // For {5: a, 6: b} before and {5: c, 7: d} after, glyph 6 is lost, 5 is changed and 7 is
    // gained. The counters are added to, not set, so they have to start at 0. gained may be null
    // if the caller has no use for it.
    for (const auto &e : before) {
        const auto a = after.find(e.first);
        if (a == after.end())
            ++*lost;
        else if (a->second != e.second)
            ++*changed;
    }
    if (gained)
        for (const auto &e : after)
            *gained += before.count(e.first) ? 0 : 1;
}

} // namespace

// Compares two GDEF tables part by part, by glyph and not by bytes, so another class or coverage
// format with the same content is no change. Null bytes stand for a missing table and compare as
// an empty one. If either side does not read, its status is returned and the counts stay at their
// defaults.
int16_t ttGdefCompare(const uint8_t *before, uint32_t beforeLength, const uint8_t *after, uint32_t afterLength,
                      GdefChanges *changes)
{
    *changes = GdefChanges();
    GdefModel a, b;
    // The readers' own notes are not the user's here.
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    // Puts the sink back on every return below. It is declared after the two models and so runs
    // before they are freed.
    struct Restore {
        TTMessageSink s;
        ~Restore() { ttSetMessageSink(s); }
    } restore{old};
    for (auto p : {std::make_pair(&a, std::make_pair(before, beforeLength)),
                   std::make_pair(&b, std::make_pair(after, afterLength))}) {
        if (!p.second.first) {
            if (int16_t st = emptyGdef(&p.first->t))
                return st;
        } else if (int16_t st = SfntExtIntGdef(p.second.first, &p.first->t, p.second.second)) {
            return st;
        }
    }
    GdefChanges &c = *changes;
    c.hadClassDef = a.t->pGlyphClassDef != nullptr;
    c.classDefAfter = b.t->pGlyphClassDef != nullptr;
    const auto ca = classesOf(a.t->pGlyphClassDef, a.t->FormatOfGlyphClassDef),
               cb = classesOf(b.t->pGlyphClassDef, b.t->FormatOfGlyphClassDef);
    for (const auto &e : ca) {
        // Slot 0 collects classes above 4, which have no slot of their own. Glyphs of class 0 do
        // not get here, since classesOf leaves them out.
        const uint16_t k = e.second <= 4 ? e.second : 0;
        ++c.classes[k];
        const auto x = cb.find(e.first);
        // A glyph that moved to another class counts as lost from its old one, so classGained
        // covers just the glyphs that had no class before.
        if (x == cb.end() || x->second != e.second)
            ++c.classLost[k];
    }
    for (const auto &e : cb)
        c.classGained += ca.count(e.first) ? 0 : 1;
    std::map<uint16_t, uint16_t> ma, mb;
    for (const auto &k : markClassesOf(a.t))
        for (uint16_t g : k.second)
            ma[g] = k.first;
    for (const auto &k : markClassesOf(b.t))
        for (uint16_t g : k.second)
            mb[g] = k.first;
    c.attachClassed = (uint32_t)ma.size();
    uint32_t attachLost = 0, attachOther = 0;
    compareEntries(ma, mb, &attachLost, &attachOther, &c.attachGained);
    // A lost class and a different one are reported as one number, while new ones are kept apart
    // in attachGained.
    c.attachChanged = attachLost + attachOther;
    const auto ka = caretsOf(a.t), kb = caretsOf(b.t);
    c.carets = (uint32_t)ka.size();
    compareEntries(ka, kb, &c.caretsLost, &c.caretsChanged, &c.caretsGained);
    const auto pa = pointsOf(a.t), pb = pointsOf(b.t);
    c.points = (uint32_t)pa.size();
    compareEntries(pa, pb, &c.pointsLost, &c.pointsChanged, nullptr);
    const std::vector<Glyphs> sa = markSetsOf(a.t), sb = markSetsOf(b.t);
    c.markSets = (uint32_t)sa.size();
    c.markSetsAfter = (uint32_t)sb.size();
    // Sets are compared by number, because that is how lookups name them. A set inserted at the
    // front makes the ones after it count as changed even if their glyphs are the same.
    for (size_t i = 0; i < sa.size(); ++i)
        c.markSetsChanged += i >= sb.size() || sa[i] != sb[i];
    const uint32_t va = ttGdefVariationDevices(a.t), vb = ttGdefVariationDevices(b.t);
    // Only a decrease is reported; without the test the unsigned difference would wrap when the
    // second table has more.
    c.caretVariations = va > vb ? va - vb : 0;
    return 0;
}

// Returns the reason for the first table that is refused, or an empty string if none is. It takes
// two passes over the tables, because a lookup can be held against the GDEF's set count only once
// the GDEF has been seen, wherever it stands in the list.
std::string ttLayoutCheckCompiled(const std::vector<std::pair<uint32_t, std::string>> &tables, uint32_t glyphCount)
{
    auto tagText = [](uint32_t t) {
        return std::string{(char)(t >> 24), (char)(t >> 16 & 0xFF), (char)(t >> 8 & 0xFF), (char)(t & 0xFF)};
    };
    // Stays 0 if there is no GDEF or it has no sets; any lookup with flag 0x0010 is then refused
    // in the second pass.
    uint32_t markSets = 0;
    for (const auto &t : tables) {
        const uint8_t *b = reinterpret_cast<const uint8_t *>(t.second.data());
        const uint32_t n = (uint32_t)t.second.size();
        const std::string what = "the compiled '" + tagText(t.first) + "' table is refused: ";
        std::string why;
        if (t.first == 0x47535542 || t.first == 0x47504F53 || t.first == 0x47444546) {
            if (ttCheckLayoutGlyphs(b, n, t.first, glyphCount, &why))
                return what + why;
        } else if (t.first == 0x42415345) {
            SfntBaseTable *base = nullptr;
            const int16_t st = SfntExtIntBase(b, &base, n);
            // Only the status is of interest, so the model is freed before the status is looked at
            // and the return below leaves nothing behind.
            SfntFreeIntBase(&base);
            if (st)
                return what + "it does not read back (status " + std::to_string(st) + ")";
        } else if (t.first == 0x6E616D65) {
            SfntNamingTab *name = nullptr;
            const int16_t st = SfntExtIntName(b, &name, n);
            SfntFreeIntName(&name);
            if (TTFailed(st))
                return what + "it does not read back (status " + std::to_string(st) + ")";
        }
        if (t.first == 0x47444546) {
            SfntGdefTable *g = nullptr;
            if (SfntExtIntGdef(b, &g, n) == 0 && g->pMarkGlyphSetsTable)
                markSets = g->pMarkGlyphSetsTable->MarkSetCount;
            SfntFreeIntGdef(&g);
        }
    }
    // Every mark glyph set a lookup names is one of the GDEF's.
    for (const auto &t : tables) {
        if (t.first != 0x47535542 && t.first != 0x47504F53)
            continue;
        std::vector<std::pair<uint16_t, uint16_t>> flags;
        ttLayoutLookupFlags(reinterpret_cast<const uint8_t *>(t.second.data()), (uint32_t)t.second.size(), &flags);
        // Set numbers count from 0, so with 3 sets the highest valid number is 2 and a lookup that
        // names 3 is refused.
        for (size_t k = 0; k < flags.size(); ++k)
            if ((flags[k].first & 0x0010) && flags[k].second >= markSets)
                return "the compiled '" + tagText(t.first) + "' table is refused: its lookup " + std::to_string(k) +
                       " names mark glyph set " + std::to_string(flags[k].second) + ", but the compiled 'GDEF' holds " +
                       std::to_string(markSets) + " sets";
    }
    return std::string();
}

void ttLayoutFeatureNameIds(const SfntLayoutTable *t, std::set<uint16_t> *ids)
{
    if (!t || !t->FeatLisTab.pFeatureRecord)
        return;
    // Ids below 256 are the predefined names, which do not belong to a feature. The id is taken as
    // 32 bits so that a range that runs past 0xFFFF is cut off there and does not wrap round to
    // small numbers.
    auto add = [&](uint32_t id) {
        if (id >= 256 && id <= 0xFFFF)
            ids->insert((uint16_t)id);
    };
    for (uint16_t i = 0; i < t->FeatLisTab.FeatureCount; ++i) {
        const FeatureRecord &r = t->FeatLisTab.pFeatureRecord[i];
        const FeatureParameters &p = r.FeatTable.Parameters;
        if (!r.FeatTable.FeatureParams)
            continue;
        switch (FeatureParameterTypeByTag(r.FeatureTag)) {
        case TTLAYOUT_FEAPAR_SSNN:
            add(p.UINameID);
            break;
        case TTLAYOUT_FEAPAR_CVNN:
            add(p.featUiLabelNameId);
            add(p.featUiTooltipTextNameId);
            add(p.sampleTextNameId);
            // The named parameters have consecutive ids from the first one: a first id of 300 with
            // 3 parameters adds 300, 301 and 302.
            for (uint32_t k = 0; k < p.numNamedParameters && k < 0x10000; ++k)
                add(p.firstParamUiLabelNameId + k);
            break;
        case TTLAYOUT_FEAPAR_SIZE:
            // With a subfamily id of 0 the parameters name no subfamily, and the name id field has
            // no meaning.
            if (p.subfamily_id)
                add(p.subfamily_name_id);
            break;
        default:
            break;
        }
    }
}

namespace {

// The places of name ids in 'name' bytes (the record's nameID word).
bool nameIdPlaces(const std::string &t, std::vector<uint32_t> *at)
{
    TTCursor c(t.data(), (uint32_t)t.size());
    c.skip(2);
    const uint16_t count = c.u16();
    c.skip(2);
    // Makes sure that all records lie inside the bytes, so the places returned can be read and
    // written without another test.
    if (!c.ok() || !c.fits(count, 12))
        return false;
    for (uint16_t i = 0; i < count; ++i)
        at->push_back(6 + 12u * i + 6);
    return true;
}

// The places of name ids (from 256 on) in the feature parameters of GSUB
// or GPOS bytes; a 'cvNN' parameter range counts by its first id, its
// length beside it.
struct NameIdPlace {
    uint32_t at;
    uint16_t id, count; // count > 1: a range from id
};

bool featureNamePlaces(const std::string &t, std::vector<NameIdPlace> *out)
{
    TTCursor c(t.data(), (uint32_t)t.size());
    // Steps over the version and the script list offset to reach the feature list offset. A list
    // offset of 0 means no features, which is a success without places.
    c.skip(6);
    const uint16_t list = c.u16();
    if (!c.ok())
        return false;
    if (!list)
        return true;
    TTCursor l = c.sub(list);
    const uint16_t n = l.u16();
    if (!l.ok() || !l.fits(n, 6))
        return false;
    for (uint16_t i = 0; i < n; ++i) {
        const uint32_t tag = l.u32();
        const uint16_t off = l.u16();
        TTCursor f = l.sub(off);
        const uint16_t params = f.u16();
        if (!f.ok())
            return false;
        if (!params)
            continue;
        // Every offset counts from the table that holds it, so the position in the whole table is
        // their sum. With list 40, off 20 and params 4 the parameters start at 64, and the name id
        // of an 'ssNN' feature, at 2, is at byte 66.
        const uint32_t base = list + (uint32_t)off + params;
        TTCursor p = f.sub(params);
        auto place = [&](uint32_t rel, uint16_t count = 1) {
            // A read past the end gives no place here; the test after the switch then turns it
            // into a failure of the whole table.
            const uint16_t id = p.u16at(rel);
            if (p.ok() && id >= 256)
                out->push_back({base + rel, id, count});
        };
        switch (FeatureParameterTypeByTag(tag)) {
        case TTLAYOUT_FEAPAR_SSNN:
            place(2);
            break;
        case TTLAYOUT_FEAPAR_CVNN:
            place(2);
            place(4);
            place(6);
            // The count of named parameters at 8 says how many ids follow from the one at 10. With
            // a count of 0 the word is still listed if it holds an id of 256 or more.
            place(10, p.u16at(8));
            break;
        case TTLAYOUT_FEAPAR_SIZE:
            if (p.u16at(2))
                place(4);
            break;
        default:
            break;
        }
        if (!p.ok())
            return false;
    }
    return true;
}

} // namespace

// Adds the font-specific ids, 256 and up, to ids without clearing it. A table too short for its
// records adds nothing.
void ttNameTableIds(const uint8_t *bytes, uint32_t length, std::set<uint16_t> *ids)
{
    const std::string t(reinterpret_cast<const char *>(bytes), length);
    std::vector<uint32_t> at;
    if (!bytes || !nameIdPlaces(t, &at))
        return;
    for (uint32_t a : at) {
        // The casts to uint8_t keep a byte above 0x7F from turning negative where char is signed,
        // which would spoil the high byte.
        const uint16_t id = (uint16_t)((uint8_t)t[a] << 8 | (uint8_t)t[a + 1]);
        if (id >= 256)
            ids->insert(id);
    }
}

// Moves the imported names that share an id with names the font's kept layout tables use, and
// rewrites the ids in the imported 'name', GSUB and GPOS bytes. importedGsub and importedGpos may
// be null. A refusal or an error can come after some of the strings are rewritten, so they are
// usable only if neither occurred.
int16_t ttLayoutJoinNames(std::string *importedName, std::string *importedGsub, std::string *importedGpos,
                          const std::set<uint16_t> &kept, const std::set<uint16_t> &font,
                          std::vector<std::string> *notes, std::string *refusal)
{
    refusal->clear();
    std::set<uint16_t> imported;
    ttNameTableIds(reinterpret_cast<const uint8_t *>(importedName->data()), (uint32_t)importedName->size(), &imported);
    std::map<uint16_t, uint16_t> moved;
    uint32_t next = 256;
    for (uint16_t id : imported) {
        if (!kept.count(id))
            continue;
        // A new id must be unused by the kept tables, by the font and by the import. With kept
        // {256, 257}, font {256, 257, 258} and imported {256, 259}, id 256 moves to 260 and 259
        // stays. Since no new id is an imported one, a place that is renumbered twice does not
        // move a second time.
        while (next <= 32767 && (kept.count((uint16_t)next) || font.count((uint16_t)next) ||
                                 imported.count((uint16_t)next)))
            ++next;
        // 32767 is the highest id the 'name' table leaves to a font's own names.
        if (next > 32767) {
            *refusal = "no name id is left for the imported names of id " + std::to_string(id) +
                       ", which the font's kept layout tables name";
            return 0;
        }
        moved[id] = (uint16_t)next++;
    }
    if (moved.empty())
        return 0;
    std::vector<uint32_t> at;
    if (!nameIdPlaces(*importedName, &at))
        return TT_SYNTAX_ERR;
    auto renumber = [&](std::string &t, uint32_t a) {
        const uint16_t id = (uint16_t)((uint8_t)t[a] << 8 | (uint8_t)t[a + 1]);
        const auto m = moved.find(id);
        if (m != moved.end())
            put16(t, a, m->second);
    };
    for (uint32_t a : at)
        renumber(*importedName, a);
    for (std::string *t : {importedGsub, importedGpos}) {
        std::vector<NameIdPlace> places;
        if (!t)
            continue;
        if (!featureNamePlaces(*t, &places))
            return TT_SYNTAX_ERR;
        for (const NameIdPlace &p : places) {
            // A parameter range moves whole or not at all.
            if (p.count > 1) {
                // Only the first id of a range is stored, so the others follow it by position. If
                // 256 moves to 300, then 257 has to move to 301; if it went to 305 or stayed where
                // it was, the parameters would show the wrong names.
                for (uint32_t k = 1; k < p.count; ++k)
                    if (moved.count((uint16_t)(p.id + k)) != moved.count(p.id) ||
                        (moved.count(p.id) && moved[(uint16_t)(p.id + k)] != moved[p.id] + k)) {
                        *refusal = "the imported names of ids " + std::to_string(p.id) + " to " +
                                   std::to_string(p.id + p.count - 1) +
                                   " cannot move together past the ids the font's kept layout tables name";
                        return 0;
                    }
            }
            renumber(*t, p.at);
        }
    }
    for (const auto &m : moved)
        notes->push_back("the imported names of id " + std::to_string(m.first) + " are id " +
                         std::to_string(m.second) + ": the font's kept layout tables name their own with " +
                         std::to_string(m.first));
    return 0;
}
