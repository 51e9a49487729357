// Glyph ids of tables after glyphs were removed or inserted.
#include "ttglyphrenumber.h"

#include <cmath>
#include <string>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "ttcmap.h"
#include "ttcolr.h"
#include "ttcursor.h"
#include "ttdevice.h"
#include "ttgdef.h"
#include "ttgpos.h"
#include "ttgsub.h"
#include "ttkern.h"
#include "ttmessage.h"
#include "ttmetrics.h"
#include "ttwriter.h"
#include "zynmalloc.h"

int32_t ttGlyphMapId(const TTGlyphMap &m, uint32_t id)
{
    if (!m.map || id >= m.count)
        return -1;
    const int32_t n = m.map[id];
    return n >= 0 && (uint32_t)n < m.newCount ? n : -1;
}

bool ttGlyphMapIsIdentity(const TTGlyphMap &m)
{
    if (m.count != m.newCount)
        return false;
    for (uint32_t i = 0; i < m.count; i++)
        if (m.map[i] != (int32_t)i)
            return false;
    return true;
}

static void clearOut(uint8_t **out, uint32_t *outLength)
{
    *out = nullptr;
    *outLength = 0;
}

static bool anyStatus(int16_t st) { return st != 0; }

// Reads a table's model, lets `edit` renumber it (a non-zero answer stops),
// and writes it back; `failed` tells failures from warnings (the cmap reader
// warns with a usable table). On failure nothing is held and *out is null.
// read, write and release are the codec's functions or callables like them.
template <class T, class Read, class Write, class Release, class Edit>
static int16_t renumberModel(const uint8_t *bytes, uint32_t length, uint8_t **out, uint32_t *outLength, Read read,
                             Write write, Release release, Edit edit, bool (*failed)(int16_t) = anyStatus)
{
    clearOut(out, outLength);
    T *t = nullptr;
    int16_t st = read(bytes, &t, length);
    if (failed(st) || !t) {
        release(&t);
        return st ? st : (int16_t)TT_SYNTAX_ERR;
    }
    if ((st = edit(*t)) != 0) {
        release(&t);
        return st;
    }
    st = write(t, out, outLength);
    release(&t);
    if (failed(st)) {
        free(*out);
        clearOut(out, outLength);
        return st;
    }
    return TT_OK;
}

// Keeps the entries whose glyph id stays, renumbered, in their order; the new count.
template <class E, class N> static N keepMapped(const TTGlyphMap &m, E *e, N count, uint16_t E::*gid)
{
    N kept = 0;
    for (N i = 0; i < count; i++) {
        const int32_t g = ttGlyphMapId(m, e[i].*gid);
        if (g < 0)
            continue;
        e[kept] = e[i];
        e[kept].*gid = (uint16_t)g;
        kept++;
    }
    return kept;
}

// ---- cmap

int16_t ttRenumberCmap(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberModel<SfntFullCmapTable>(
        bytes, length, out, outLength, SfntExtIntCmapFull, SfntIntExtCmapFull, SfntFreeIntCmapFull,
        [&](SfntFullCmapTable &t) -> int16_t {
            for (uint32_t i = 0; i < t.NumTables; i++)
                if (t.pSfntFullCmapSubtbl[i].pcode)
                    return TT_UNSUPPORTED_FORMAT_ERR;
            for (uint32_t i = 0; i < t.NumTables; i++) {
                CodeGIDList &l = t.pSfntFullCmapSubtbl[i].glyphMapping;
                l.numCodes = keepMapped(m, l.pCode, l.numCodes, &CodeGID::gid);
            }
            t.numGlyphs = m.newCount;
            return 0;
        },
        TTFailed);
}

// ---- kern

int16_t ttRenumberKern(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberModel<SfntKernTable>(bytes, length, out, outLength, SfntExtIntKern, SfntIntExtKern,
                                        SfntFreeIntKern, [&](SfntKernTable &k) -> int16_t {
        for (uint32_t i = 0; i < k.numTables; i++)
            if (k.subTables[i].format != 0)
                return TT_UNSUPPORTED_FORMAT_ERR;
        for (uint32_t i = 0; i < k.numTables; i++) {
            SfntKernSubTableHeader &s = k.subTables[i];
            if (!s.KSTdata)
                continue;
            const uint16_t n = KernDataWord(s.KSTdata, 0);
            uint16_t kept = 0;
            for (uint32_t p = 0; p < n; p++) {
                SfntKernEntrys e;
                memcpy(&e, s.KSTdata + 8 + 6 * p, 6);
                const int32_t l = ttGlyphMapId(m, e.left), r = ttGlyphMapId(m, e.right);
                if (l < 0 || r < 0)
                    continue;
                e.left = (uint16_t)l;
                e.right = (uint16_t)r;
                memcpy(s.KSTdata + 8 + 6 * kept, &e, 6);
                kept++;
            }
            KernSetDataWord(s.KSTdata, 0, kept);
            s.length -= 6u * (n - kept);
        }
        return 0;
    });
}

// ---- VORG

int16_t ttRenumberVorg(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberModel<SfntVorgTable>(bytes, length, out, outLength, SfntExtIntVorg, SfntIntExtVorg,
                                        SfntFreeIntVorg, [&](SfntVorgTable &v) -> int16_t {
        v.numVertOriginYMetrics = keepMapped(m, v.pvertOriginYMetricsArray, v.numVertOriginYMetrics,
                                             &vertOriginYMetricsArray::glyphIndex);
        return 0;
    });
}

// ---- COLR

int16_t ttRenumberColr(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberModel<SfntColrTable2>(bytes, length, out, outLength, SfntExtIntColr2, SfntIntExtColr2,
                                         SfntFreeIntColr2, [&](SfntColrTable2 &c) -> int16_t {
        SfntColrBaseGlyphRecord2List &b = c.BaseGlyphRecords;
        size_t keptBase = 0;
        for (size_t i = 0; i < b.count; i++) {
            SfntColrBaseGlyphRecord2 r = b.entries[i];
            const int32_t g = ttGlyphMapId(m, r.gid);
            SfntColrLayerRecordList &l = r.LayerRecords;
            l.count = keepMapped(m, l.entries, l.count, &SfntColrLayerRecord::gid);
            if (g < 0 || l.count == 0) {
                free(l.entries);
                continue;
            }
            r.gid = (uint16_t)g;
            b.entries[keptBase++] = r;
        }
        b.count = keptBase;
        return 0;
    });
}

// ---- hdmx and LTSH

int16_t ttRenumberHdmx(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, const uint16_t *advances,
                       uint16_t unitsPerEm, uint8_t **out, uint32_t *outLength)
{
    clearOut(out, outLength);
    if (m.count > 0xFFFF || m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    SfntHdmxTable *h = nullptr;
    int16_t st = SfntExtIntHdmx(bytes, &h, (uint16_t)m.count, length);
    if (st || !h) {
        SfntFreeIntHdmx(&h);
        return st ? st : (int16_t)TT_SYNTAX_ERR;
    }
    const std::vector<int32_t> old = ttGlyphMapOldIds(m);
    bool inserted = false;
    for (int32_t o : old)
        inserted = inserted || o < 0;
    if (inserted && (!advances || !unitsPerEm)) {
        SfntFreeIntHdmx(&h);
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    const uint32_t size = (2 + m.newCount + 3) & ~3u;
    const uint64_t total = 8 + (uint64_t)h->numrec * size;
    if (total > 0x7FFFFFFF || (st = ttNewTable((uint32_t)total, out)) != 0) {
        SfntFreeIntHdmx(&h);
        return total > 0x7FFFFFFF ? (int16_t)TT_SYNTAX_ERR : st;
    }
    TTWriter w(*out, (uint32_t)total);
    w.u16(h->version);
    w.u16(h->numrec);
    w.u32(size);
    for (uint32_t r = 0; r < h->numrec; r++) {
        const SfntDeviceRecord &d = h->pDeviceRec[r];
        uint32_t at = 8 + r * size;
        uint8_t maxWidth = 0;
        for (uint32_t g = 0; g < m.newCount; g++) {
            uint8_t wd;
            if (old[g] >= 0) {
                wd = d.width[old[g]];
            } else {
                const double v = std::floor((double)advances[g] * d.pixelsize / unitsPerEm + 0.5);
                wd = (uint8_t)(v > 255 ? 255 : v);
            }
            if (wd > maxWidth)
                maxWidth = wd;
            w.u8(at + 2 + g, wd);
        }
        w.u8(at, d.pixelsize);
        w.u8(at + 1, maxWidth);
    }
    SfntFreeIntHdmx(&h);
    if ((st = w.status()) != 0) {
        free(*out);
        clearOut(out, outLength);
        return st;
    }
    *outLength = (uint32_t)total;
    return TT_OK;
}

int16_t ttRenumberLtsh(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    clearOut(out, outLength);
    if (m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    SfntLTSHTable *t = nullptr;
    int16_t st = SfntExtIntLTSH(bytes, &t, length);
    if (st || !t) {
        SfntFreeIntLTSH(&t);
        return st ? st : (int16_t)TT_SYNTAX_ERR;
    }
    if (t->numGlyphs != m.count) {
        SfntFreeIntLTSH(&t);
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    const std::vector<int32_t> old = ttGlyphMapOldIds(m);
    const uint32_t total = 4 + m.newCount;
    if ((st = ttNewTable(total, out)) != 0) {
        SfntFreeIntLTSH(&t);
        return st;
    }
    TTWriter w(*out, total);
    w.u16(t->version);
    w.u16((uint16_t)m.newCount);
    for (uint32_t g = 0; g < m.newCount; g++)
        w.u8(old[g] >= 0 ? t->yPels[old[g]] : (uint8_t)1);
    SfntFreeIntLTSH(&t);
    if ((st = w.status()) != 0) {
        free(*out);
        clearOut(out, outLength);
        return st;
    }
    *outLength = total;
    return TT_OK;
}

// ---- GSUB, GPOS and GDEF

namespace {

// Counts of arrays held directly by a subtable (or by GDEF) shrunk while
// entries were dropped. Dropping swaps the kept entries to the front and the
// dropped ones behind them, so the writer sees the kept ones and, with the
// counts put back, release frees them all.
struct DroppedEntries {
    std::vector<std::pair<uint16_t *, uint16_t>> counts;
    void shrink(uint16_t *count, uint16_t kept)
    {
        if (kept == *count)
            return;
        counts.push_back({count, *count});
        *count = kept;
    }
    void restore()
    {
        for (auto i = counts.rbegin(); i != counts.rend(); ++i)
            *i->first = i->second;
        counts.clear();
    }
};

template <class E> void swapEntries(E *a, size_t i, size_t k)
{
    if (a)
        std::swap(a[i], a[k]);
}

// Moves the entries i with keep[i] of every array (null arrays skipped) to
// the front in their order; the kept count.
template <class... A> uint16_t keepFront(const std::vector<bool> &keep, A *...arrays)
{
    size_t k = 0;
    for (size_t i = 0; i < keep.size(); i++) {
        if (!keep[i])
            continue;
        if (k != i)
            (swapEntries(arrays, k, i), ...);
        k++;
    }
    return (uint16_t)k;
}

// For arrays inside an entry (ligatures of a set, pairs of a pair set): the
// entries with keep(entry) stay in their order, the others are released with
// drop at once; the new count.
template <class E, class K, class D> uint16_t keepInner(E *a, uint16_t n, K keep, D drop)
{
    uint16_t k = 0;
    for (uint16_t i = 0; a && i < n; i++) {
        if (!keep(a[i])) {
            drop(a[i]);
            continue;
        }
        if (k != i)
            a[k] = a[i];
        k++;
    }
    return k;
}

// The glyphs of a coverage in coverage index order: 7022 for a format the
// codec does not hold, 7006 for range records out of step with their
// coverage indices.
int16_t coverageGlyphs(const CoverageTable *c, std::vector<uint16_t> &g)
{
    g.clear();
    if (!c || !c->pCoverageTable || (c->CoverageFormat != 1 && c->CoverageFormat != 2))
        return TT_UNSUPPORTED_FORMAT_ERR;
    if (c->CoverageFormat == 1) {
        const CoverageFormat1 *f = static_cast<const CoverageFormat1 *>(c->pCoverageTable);
        if (f->GlyphCount && !f->GlyphArray)
            return TT_SYNTAX_ERR;
        g.assign(f->GlyphArray, f->GlyphArray + f->GlyphCount);
        return 0;
    }
    const CoverageFormat2 *f = static_cast<const CoverageFormat2 *>(c->pCoverageTable);
    if (f->RangeCount && !f->pRanRec)
        return TT_SYNTAX_ERR;
    for (uint16_t i = 0; i < f->RangeCount; i++) {
        const RangeRecord &r = f->pRanRec[i];
        if (r.End < r.Start || r.StartCoverageIndex != g.size() || g.size() + (r.End - r.Start + 1u) > 0xFFFF)
            return TT_SYNTAX_ERR;
        for (uint32_t x = r.Start; x <= r.End; x++)
            g.push_back((uint16_t)x);
    }
    return 0;
}

// Replaces the glyphs of a coverage, keeping its format: format 2 gets a
// range for every run of consecutive glyphs.
int16_t setCoverage(CoverageTable *c, const std::vector<uint16_t> &g)
{
    if (c->CoverageFormat == 1) {
        CoverageFormat1 *f = static_cast<CoverageFormat1 *>(c->pCoverageTable);
        uint16_t *a = static_cast<uint16_t *>(zynmalloc((g.size() ? g.size() : 1) * sizeof(uint16_t)));
        if (!a)
            return TT_NO_MEM_AVAIL;
        std::copy(g.begin(), g.end(), a);
        free(f->GlyphArray);
        f->GlyphArray = a;
        f->GlyphCount = (uint16_t)g.size();
        return 0;
    }
    std::vector<RangeRecord> r;
    for (size_t i = 0; i < g.size(); i++) {
        if (!r.empty() && g[i] == r.back().End + 1u)
            r.back().End = g[i];
        else
            r.push_back({g[i], g[i], (uint16_t)i});
    }
    CoverageFormat2 *f = static_cast<CoverageFormat2 *>(c->pCoverageTable);
    RangeRecord *a = static_cast<RangeRecord *>(zynmalloc((r.size() ? r.size() : 1) * sizeof(RangeRecord)));
    if (!a)
        return TT_NO_MEM_AVAIL;
    std::copy(r.begin(), r.end(), a);
    free(f->pRanRec);
    f->pRanRec = a;
    f->RangeCount = (uint16_t)r.size();
    return 0;
}

bool anchorHeld(const AnchorTable &a) { return a.AnchorFormat >= 1 && a.AnchorFormat <= 3; }

const uint32_t kAnyCount = 0xFFFFFFFFu;

// A subtable of a lookup type and format that the table defines but the
// codec keeps undecoded (context formats 1 and 3, chaining context format 1,
// reverse chaining single substitution).
bool undecodedFormat(bool isGpos, uint16_t type, uint16_t format)
{
    if (type == (isGpos ? uint16_t(GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING) : uint16_t(GSUB_LOOKUP_TYPE_CONTEXT)))
        return format == 1 || format == 3;
    if (type == (isGpos ? uint16_t(GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING)
                        : uint16_t(GSUB_LOOKUP_TYPE_CHAINING_CONTEXT)))
        return format == 1;
    return !isGpos && type == 8 && format == 1;
}

// The renumbering of one layout table's model.
class LayoutRenumber
{
  public:
    explicit LayoutRenumber(const TTGlyphMap &m, bool check = false) : m_map(m), m_check(check) {}
    DroppedEntries dropped;
    // In a check (the identity map of the font's glyphs): the glyph ids met
    // outside it, the first of them.
    uint32_t outside = 0, firstOutside = 0;
    // When given, in a check: every glyph id met is marked.
    std::vector<bool> *seen = nullptr;

    int16_t table(SfntLayoutTable &t, bool gpos);
    int16_t gdef(SfntGdefTable &g);

  private:
    const TTGlyphMap &m_map;
    // A check walks the model without changing what it keeps: subtables of
    // formats the codec keeps undecoded are taken as they are.
    bool m_check;

    int32_t id(uint32_t g)
    {
        const int32_t n = ttGlyphMapId(m_map, g);
        if (m_check && n < 0 && outside++ == 0)
            firstOutside = g;
        if (seen && g < seen->size())
            (*seen)[g] = true;
        return n;
    }
    // In a check, a subtable the codec keeps undecoded is taken as it is.
    bool undecoded(bool isGpos, uint16_t type, uint16_t format) const
    {
        return m_check && undecodedFormat(isGpos, type, format);
    }
    // Maps n glyph ids in place; false when one of them was removed.
    bool glyphs(uint16_t *g, uint32_t n)
    {
        for (uint32_t i = 0; i < n; i++) {
            const int32_t x = id(g[i]);
            if (x < 0)
                return false;
            g[i] = (uint16_t)x;
        }
        return true;
    }
    // The coverage's glyphs mapped; an entry stays when its glyph does and
    // entry(index) agrees (it may map the entry's own glyph ids). count: the
    // entries of the arrays the coverage indexes (kAnyCount: none); keep
    // gets the answers for keepFront over those arrays.
    template <class F> int16_t coverage(CoverageTable *c, uint32_t count, std::vector<bool> &keep, F entry)
    {
        std::vector<uint16_t> g, kept;
        int16_t st = coverageGlyphs(c, g);
        if (st)
            return st;
        if (count != kAnyCount && count != g.size())
            return TT_SYNTAX_ERR;
        keep.assign(g.size(), false);
        for (size_t i = 0; i < g.size(); i++) {
            const int32_t n = id(g[i]);
            if (n < 0 || !entry(i))
                continue;
            keep[i] = true;
            kept.push_back((uint16_t)n);
        }
        return setCoverage(c, kept);
    }
    // A coverage and the arrays it indexes, *count entries each: the entries
    // that stay (see coverage) go to the front and *count shrinks to them.
    template <class F, class... A> int16_t covered(CoverageTable *c, uint16_t *count, F entry, A *...arrays)
    {
        std::vector<bool> keep;
        int16_t st = coverage(c, *count, keep, entry);
        if (st == 0)
            dropped.shrink(count, keepFront(keep, arrays...));
        return st;
    }
    int16_t coverage(CoverageTable *c)
    {
        std::vector<bool> keep;
        return coverage(c, kAnyCount, keep, [](size_t) { return true; });
    }
    int16_t classDef(void *rec);
    int16_t singleDelta(SubTableStruct &s);
    int16_t gsub(uint16_t type, SubTableStruct &s);
    int16_t gpos(uint16_t type, SubTableStruct &s);
    int16_t markArray(CoverageTable *c, MarkArrayTable &a);

    template <class Set> int16_t contextClass(const LayoutContextClassFields<Set> &f)
    {
        if (!*f.classDef)
            return TT_UNSUPPORTED_FORMAT_ERR;
        int16_t st = coverage(*f.coverage);
        return st ? st : classDef(*f.classDef);
    }
    template <class Set> int16_t chainClass(const LayoutChainClassFields<Set> &f)
    {
        int16_t st = coverage(*f.coverage);
        for (int k = 0; k < 3 && st == 0; k++) {
            if (*f.classDefOff[k] && !*f.classDef[k])
                return TT_UNSUPPORTED_FORMAT_ERR;
            st = classDef(*f.classDef[k]);
        }
        return st;
    }
    // Chaining context subtables of either table: formats 2 and 3.
    template <class F2, class F3, class C2, class C3> int16_t chaining(SubTableStruct &s, C2 classes, C3 coverages)
    {
        if (s.SubstFormat == 2)
            return chainClass(classes(static_cast<F2 *>(s.pSubTable)));
        if (s.SubstFormat == 3)
            return chainCoverage(coverages(static_cast<F3 *>(s.pSubTable)));
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    // The subtable an extension subtable wraps (never another extension).
    int16_t extension(SubTableStruct &s, uint16_t extType, bool isGpos)
    {
        ExtensionSubstFormat1SubTab *e = static_cast<ExtensionSubstFormat1SubTab *>(s.pSubTable);
        if (s.SubstFormat != 1 || !e->pSTS || e->ExtensionLookupType < 1 || e->ExtensionLookupType >= extType)
            return TT_UNSUPPORTED_FORMAT_ERR;
        if (undecoded(isGpos, e->ExtensionLookupType, e->pSTS->SubstFormat))
            return 0;
        return isGpos ? gpos(e->ExtensionLookupType, *e->pSTS) : gsub(e->ExtensionLookupType, *e->pSTS);
    }
    template <class R> int16_t chainCoverage(const LayoutChainCoverageFields<R> &f)
    {
        for (int k = 0; k < 3; k++) {
            if (*f.count[k] && !*f.tabs[k])
                return TT_SYNTAX_ERR;
            for (uint16_t i = 0; i < *f.count[k]; i++)
                if (int16_t st = coverage(&(*f.tabs[k])[i]))
                    return st;
        }
        return 0;
    }
};

// Class definitions: the classes of the kept glyphs (class 0, every glyph
// not listed, is left out), format 1 from the first to the last of them,
// format 2 with a range for every run of consecutive glyphs of one class.
int16_t LayoutRenumber::classDef(void *rec)
{
    if (!rec)
        return 0;
    std::vector<std::pair<uint16_t, uint16_t>> e; // new glyph, class
    const uint16_t format = ClassDefFormatOf(rec);
    if (format == 1) {
        ClassDefFormat1Table *f = static_cast<ClassDefFormat1Table *>(rec);
        if (f->GlyphCount && !f->ClassValueArray)
            return TT_SYNTAX_ERR;
        for (uint32_t i = 0; i < f->GlyphCount; i++) {
            const int32_t n = id(f->StartGlyph + i);
            if (n >= 0 && f->ClassValueArray[i])
                e.push_back({(uint16_t)n, f->ClassValueArray[i]});
        }
        const uint32_t first = e.empty() ? 0 : e.front().first;
        const uint32_t n = e.empty() ? 0 : e.back().first - first + 1;
        uint16_t *a = static_cast<uint16_t *>(zynmalloc((n ? n : 1) * sizeof(uint16_t)));
        if (!a)
            return TT_NO_MEM_AVAIL;
        memset(a, 0, (n ? n : 1) * sizeof(uint16_t));
        for (const auto &x : e)
            a[x.first - first] = x.second;
        free(f->ClassValueArray);
        f->ClassValueArray = a;
        f->StartGlyph = (uint16_t)first;
        f->GlyphCount = (uint16_t)n;
        return 0;
    }
    if (format != 2)
        return TT_UNSUPPORTED_FORMAT_ERR;
    ClassDefFormat2Table *f = static_cast<ClassDefFormat2Table *>(rec);
    if (f->ClassRangeCount && !f->pClassRangeRecord)
        return TT_SYNTAX_ERR;
    uint32_t total = 0;
    for (uint16_t i = 0; i < f->ClassRangeCount; i++) {
        const ClassRangeRecord &r = f->pClassRangeRecord[i];
        // Ranges of valid data do not overlap: at most every glyph once.
        total += r.End - r.Start + 1u;
        if (r.End < r.Start || total > 0x10000)
            return TT_SYNTAX_ERR;
        if (r.Class == 0)
            continue;
        for (uint32_t x = r.Start; x <= r.End; x++) {
            const int32_t n = id(x);
            if (n >= 0)
                e.push_back({(uint16_t)n, r.Class});
        }
    }
    std::vector<ClassRangeRecord> r;
    for (const auto &x : e) {
        if (!r.empty() && r.back().Class == x.second && x.first == r.back().End + 1u)
            r.back().End = x.first;
        else
            r.push_back({x.first, x.first, x.second});
    }
    ClassRangeRecord *a =
        static_cast<ClassRangeRecord *>(zynmalloc((r.size() ? r.size() : 1) * sizeof(ClassRangeRecord)));
    if (!a)
        return TT_NO_MEM_AVAIL;
    std::copy(r.begin(), r.end(), a);
    free(f->pClassRangeRecord);
    f->pClassRangeRecord = a;
    f->ClassRangeCount = (uint16_t)r.size();
    return 0;
}

// Single substitution by delta: each kept glyph keeps its substitute (under
// its new id); when one delta no longer serves them all, the subtable
// becomes format 2 with the substitutes listed.
int16_t LayoutRenumber::singleDelta(SubTableStruct &s)
{
    SingleSubstFormat1SubTab *p = static_cast<SingleSubstFormat1SubTab *>(s.pSubTable);
    std::vector<uint16_t> g, kept, subst;
    if (int16_t st = coverageGlyphs(&p->CoverTab, g))
        return st;
    for (uint16_t x : g) {
        const int32_t a = id(x), b = id((x + (uint32_t)(uint16_t)p->DeltaGlyphID) & 0xFFFF);
        if (a < 0 || b < 0)
            continue;
        kept.push_back((uint16_t)a);
        subst.push_back((uint16_t)b);
    }
    // No glyph left: delta 0 (a larger one than the glyph count is refused by checkers).
    const uint16_t delta = kept.empty() ? 0 : (uint16_t)(subst[0] - kept[0]);
    bool one = true;
    for (size_t i = 0; i < kept.size() && one; i++)
        one = (uint16_t)(subst[i] - kept[i]) == delta;
    if (one) {
        p->DeltaGlyphID = (int16_t)delta;
        return setCoverage(&p->CoverTab, kept);
    }
    SingleSubstFormat2SubTab *q = static_cast<SingleSubstFormat2SubTab *>(zynmalloc(sizeof *q));
    uint16_t *a = static_cast<uint16_t *>(zynmalloc(subst.size() * sizeof(uint16_t)));
    if (!q || !a) {
        free(q);
        free(a);
        return TT_NO_MEM_AVAIL;
    }
    std::copy(subst.begin(), subst.end(), a);
    q->Coverage = p->Coverage;
    q->CoverTab = p->CoverTab;
    q->GlyphCount = (uint16_t)subst.size();
    q->Substitute = a;
    free(p);
    s.pSubTable = q;
    s.SubstFormat = 2;
    return setCoverage(&q->CoverTab, kept);
}

int16_t LayoutRenumber::gsub(uint16_t type, SubTableStruct &s)
{
    if (undecoded(false, type, s.SubstFormat))
        return 0;
    if (!s.pSubTable)
        return TT_UNSUPPORTED_FORMAT_ERR;
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE: {
        if (s.SubstFormat == 1)
            return singleDelta(s);
        if (s.SubstFormat != 2)
            return TT_UNSUPPORTED_FORMAT_ERR;
        SingleSubstFormat2SubTab *p = static_cast<SingleSubstFormat2SubTab *>(s.pSubTable);
        if (p->GlyphCount && !p->Substitute)
            return TT_SYNTAX_ERR;
        return covered(
            &p->CoverTab, &p->GlyphCount, [&](size_t i) { return glyphs(&p->Substitute[i], 1); }, p->Substitute);
    }
    case GSUB_LOOKUP_TYPE_MULTIPLE: {
        MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(s.pSubTable);
        if (p->SequenceCount && (!p->Sequence || !p->pSequenceTable))
            return TT_SYNTAX_ERR;
        // A sequence with a removed glyph drops its mapping.
        return covered(&p->CoverTab, &p->SequenceCount, [&](size_t i) {
            SequenceTable &q = p->pSequenceTable[i];
            return !q.GlyphCount || (q.Substitute && glyphs(q.Substitute, q.GlyphCount));
        }, p->Sequence, p->pSequenceTable);
    }
    case GSUB_LOOKUP_TYPE_ALTERNATE: {
        AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(s.pSubTable);
        if (p->AlternateSetCount && (!p->AlternateSetOffs || !p->AlternateSet))
            return TT_SYNTAX_ERR;
        // Removed alternates leave their set; an empty set drops its glyph.
        return covered(p->CoverageTab, &p->AlternateSetCount, [&](size_t i) {
            AlternateSetTable &a = p->AlternateSet[i];
            a.GlyphCount = keepInner(
                a.Alternate, a.GlyphCount, [&](uint16_t &g) { return glyphs(&g, 1); }, [](uint16_t &) {});
            return a.GlyphCount > 0;
        }, p->AlternateSetOffs, p->AlternateSet);
    }
    case GSUB_LOOKUP_TYPE_LIGATURE: {
        LigatureSubstFormat1SubTab *p = static_cast<LigatureSubstFormat1SubTab *>(s.pSubTable);
        if (p->LigSetCount && (!p->LigatureSetOffs || !p->LigatureSet))
            return TT_SYNTAX_ERR;
        // A ligature of a removed glyph or with a removed component goes; an
        // empty set drops its first glyph.
        return covered(p->CoverageTab, &p->LigSetCount, [&](size_t i) {
            LigatureSetTable &l = p->LigatureSet[i];
            l.LigatureCount = keepInner(
                l.Ligature, l.LigatureCount,
                [&](LigatureTable &t) {
                    return glyphs(&t.LigGlyph, 1) &&
                           (t.CompCount < 2 || (t.Component && glyphs(t.Component, t.CompCount - 1u)));
                },
                [](LigatureTable &t) { fifa(&t.Component); });
            return l.LigatureCount > 0;
        }, p->LigatureSetOffs, p->LigatureSet);
    }
    case GSUB_LOOKUP_TYPE_CONTEXT:
        // Format 1 is not read, format 3 not decoded.
        if (s.SubstFormat != 2)
            return TT_UNSUPPORTED_FORMAT_ERR;
        return contextClass(GsubContextFields(static_cast<ContextSubstFormat2Subtable *>(s.pSubTable)));
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        return chaining<ChainContextSubstFormat2SubTab, ChainContextSubstFormat3SubTab>(s, GsubChainClassFields,
                                                                                        GsubChainCoverageFields);
    case GSUB_LOOKUP_TYPE_EXTENSION:
        return extension(s, GSUB_LOOKUP_TYPE_EXTENSION, false);
    default:
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
}

// A mark array and its coverage.
int16_t LayoutRenumber::markArray(CoverageTable *c, MarkArrayTable &a)
{
    if (a.MarkCount && !a.pMarkRecord)
        return TT_SYNTAX_ERR;
    for (uint16_t i = 0; i < a.MarkCount; i++)
        if (!anchorHeld(a.pMarkRecord[i].Anchor))
            return TT_UNSUPPORTED_FORMAT_ERR;
    return covered(c, &a.MarkCount, [](size_t) { return true; }, a.pMarkRecord);
}

int16_t LayoutRenumber::gpos(uint16_t type, SubTableStruct &s)
{
    if (undecoded(true, type, s.SubstFormat))
        return 0;
    if (!s.pSubTable)
        return TT_UNSUPPORTED_FORMAT_ERR;
    const auto all = [](size_t) { return true; };
    int16_t st = 0;
    switch (type) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT: {
        if (s.SubstFormat == 1)
            return coverage(static_cast<SingleAdjustPos1SubTab *>(s.pSubTable)->CoverageTab);
        if (s.SubstFormat != 2)
            return TT_UNSUPPORTED_FORMAT_ERR;
        SingleAdjustPos2SubTab *p = static_cast<SingleAdjustPos2SubTab *>(s.pSubTable);
        if (p->ValueCount && !p->Value)
            return TT_SYNTAX_ERR;
        return covered(p->CoverageTab, &p->ValueCount, all, p->Value);
    }
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT: {
        if (s.SubstFormat == 2) {
            PairPositionFormat2Subtable *p = static_cast<PairPositionFormat2Subtable *>(s.pSubTable);
            if (!p->pClassDefFormat1Tab || !p->pClassDefFormat2Tab)
                return TT_UNSUPPORTED_FORMAT_ERR;
            if ((st = coverage(p->CoverageTab)) != 0 || (st = classDef(p->pClassDefFormat1Tab)) != 0)
                return st;
            return classDef(p->pClassDefFormat2Tab);
        }
        if (s.SubstFormat != 1)
            return TT_UNSUPPORTED_FORMAT_ERR;
        PairPositionFormat1Subtable *p = static_cast<PairPositionFormat1Subtable *>(s.pSubTable);
        if (p->PairSetCount && (!p->PairSet || !p->PairSetTab))
            return TT_SYNTAX_ERR;
        // A pair whose second glyph was removed goes; an empty pair set
        // drops its first glyph.
        return covered(p->CoverageTab, &p->PairSetCount, [&](size_t i) {
            PairSetTable &ps = p->PairSetTab[i];
            ps.PairValueCount = keepInner(
                ps.PairValueRec, ps.PairValueCount, [&](PairValueRecord &r) { return glyphs(&r.SecondGlyph, 1); },
                [](PairValueRecord &r) {
                    freeValueRecord(r.Value1);
                    freeValueRecord(r.Value2);
                    fifa(&r.Value1);
                    fifa(&r.Value2);
                });
            return ps.PairValueCount > 0;
        }, p->PairSet, p->PairSetTab);
    }
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT: {
        CursivePosFormat1SubTable *p = static_cast<CursivePosFormat1SubTable *>(s.pSubTable);
        if (p->EntryExitCount && !p->pEntryExitRecord)
            return TT_SYNTAX_ERR;
        for (uint16_t i = 0; i < p->EntryExitCount; i++) {
            const EntryExitRecord &r = p->pEntryExitRecord[i];
            if ((r.EntryAnchorOff && !anchorHeld(r.EntryAnchorTab)) ||
                (r.ExitAnchorOff && !anchorHeld(r.ExitAnchorTab)))
                return TT_UNSUPPORTED_FORMAT_ERR;
        }
        return covered(&p->CoverageTab, &p->EntryExitCount, all, p->pEntryExitRecord);
    }
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT: {
        MarkBasePosFormat1Subtable *p = static_cast<MarkBasePosFormat1Subtable *>(s.pSubTable);
        BaseArrayTable &b = p->BAT;
        if (b.BaseCount && !b.pBaseRecord)
            return TT_SYNTAX_ERR;
        for (uint16_t i = 0; i < b.BaseCount; i++)
            for (uint16_t k = 0; b.pBaseRecord[i].pBaseAnchor && k < p->ClassCount; k++) {
                const BaseAnchorStruct &a = b.pBaseRecord[i].pBaseAnchor[k];
                if (a.BaseAnchor && !anchorHeld(a.Anchor))
                    return TT_UNSUPPORTED_FORMAT_ERR;
            }
        if ((st = markArray(p->pMarkCoverageTable, p->MAT)) != 0)
            return st;
        return covered(p->pBaseCoverageTable, &b.BaseCount, all, b.pBaseRecord);
    }
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT: {
        MarkLigPosFormat1Subtable *p = static_cast<MarkLigPosFormat1Subtable *>(s.pSubTable);
        LigArrayTable &l = p->LArrT;
        if (l.LigCount && (!l.pLigAttOff || !l.pLigAttTab))
            return TT_SYNTAX_ERR;
        for (uint16_t i = 0; i < l.LigCount; i++) {
            const LigAttachTable &t = l.pLigAttTab[i];
            for (uint16_t k = 0; t.pComponentRecord && k < t.ComponentCount; k++) {
                const ComponentRecord &r = t.pComponentRecord[k];
                for (uint16_t c = 0; r.LigAnchorOff && r.pAnchor && c < p->ClassCount; c++)
                    if (r.LigAnchorOff[c] && !anchorHeld(r.pAnchor[c]))
                        return TT_UNSUPPORTED_FORMAT_ERR;
            }
        }
        if ((st = markArray(p->pMarkCoverageTable, p->MAT)) != 0)
            return st;
        return covered(p->pLigCoverageTable, &l.LigCount, all, l.pLigAttOff, l.pLigAttTab);
    }
    case GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING:
        // Formats 1 and 3 are not read.
        if (s.SubstFormat != 2)
            return TT_UNSUPPORTED_FORMAT_ERR;
        return contextClass(GposContextFields(static_cast<ContextPosFormat2Subtable *>(s.pSubTable)));
    case GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING:
        return chaining<ContextChainedPosFormat2Subtable, ChainContextPosFormat3SubTab>(s, GposChainClassFields,
                                                                                        GposChainCoverageFields);
    case GPOS_LOOKUP_TYPE_EXTENSION:
        return extension(s, GPOS_LOOKUP_TYPE_EXTENSION, true);
    default:
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
}

int16_t LayoutRenumber::table(SfntLayoutTable &t, bool isGpos)
{
    // Feature variations (version 1.1) name axes, features and lookups by
    // index, no glyph: the lookups they substitute are lookups of the list,
    // renumbered below, every lookup and feature keeps its index, and their
    // bytes are written as read.
    LookupListTable &l = t.LookLisTab;
    if (l.LookupCount && !l.pLookupTable)
        return TT_SYNTAX_ERR;
    for (uint16_t i = 0; i < l.LookupCount; i++) {
        LookupTable &lt = l.pLookupTable[i];
        if (lt.SubTableCount && !lt.pSTS)
            return TT_SYNTAX_ERR;
        for (uint16_t k = 0; k < lt.SubTableCount; k++)
            if (int16_t st = isGpos ? gpos(lt.LookupType, lt.pSTS[k]) : gsub(lt.LookupType, lt.pSTS[k]))
                return st;
    }
    return 0;
}

int16_t LayoutRenumber::gdef(SfntGdefTable &g)
{
    // The item variation store of version 1.3 names no glyph (device tables
    // name its items by index): its bytes are written as read.
    if (g.Version != 0x00010000 && g.Version != 0x00010002 && g.Version != 0x00010003)
        return TT_UNSUPPORTED_FORMAT_ERR;
    if ((g.GlyphClassDefOff && !g.pGlyphClassDef) || (g.MarkAttachClassDefOff && !g.pMarkAttachClassDef))
        return TT_UNSUPPORTED_FORMAT_ERR;
    int16_t st = classDef(g.pGlyphClassDef);
    if (st == 0)
        st = classDef(g.pMarkAttachClassDef);
    const auto all = [](size_t) { return true; };
    AttachListTable &a = g.AttachListTab;
    if (st == 0 && g.AttachListOff) {
        if (a.GlyphCount && (!a.AttachPoint || !a.pAttachPointTable))
            return TT_SYNTAX_ERR;
        st = covered(a.pCoverageTable, &a.GlyphCount, all, a.AttachPoint, a.pAttachPointTable);
    }
    LigCaretListTable *l = g.pLigCaretListTable;
    if (st == 0 && l && l->LigGlyphCount) {
        if (!l->LigGlyphOff || !l->pLigGlyph)
            return TT_SYNTAX_ERR;
        for (uint16_t i = 0; i < l->LigGlyphCount; i++)
            for (uint16_t k = 0; l->pLigGlyph[i].pCarValTab && k < l->pLigGlyph[i].CaretCount; k++) {
                const uint16_t f = l->pLigGlyph[i].pCarValTab[k].CaretValueFormat;
                if (f < 1 || f > 3)
                    return TT_UNSUPPORTED_FORMAT_ERR;
            }
        st = covered(l->pCoverageTable, &l->LigGlyphCount, all, l->LigGlyphOff, l->pLigGlyph);
    }
    if (MarkGlyphSetsTable *ms = g.pMarkGlyphSetsTable) {
        if (ms->MarkSetTableFormat != 1)
            return TT_UNSUPPORTED_FORMAT_ERR;
        if (ms->MarkSetCount && !ms->pCoverageTab)
            return TT_SYNTAX_ERR;
        for (uint16_t i = 0; i < ms->MarkSetCount && st == 0; i++)
            st = coverage(&ms->pCoverageTab[i]);
    }
    return st;
}

// The glyph ids of the subtables the codec keeps undecoded, read from a
// GSUB's or GPOS's own bytes (extension lookups followed): their coverages,
// the glyph sequences of the rules of format 1 (the input glyphs after the
// first, the backtrack and lookahead of chaining rules) and the substitutes
// of reverse chaining. Each coverage, rule set, rule and subtable is walked
// once however many offsets lead to it, and the words read and the glyphs
// of coverage ranges come from a budget of the table's length; a read
// outside the table, a count the data does not hold, a null offset where
// one is needed, a rule of no input, or a coverage of another format or out
// of order fails the walk (7006).
class UndecodedGlyphs
{
  public:
    UndecodedGlyphs(const uint8_t *bytes, uint32_t length, bool gpos, std::vector<bool> &seen)
        : m_top(bytes, length, TTBudgetRule{16, 1u << 24}), m_gpos(gpos), m_seen(seen)
    {
    }
    int16_t walk()
    {
        TTCursor c = m_top;
        c.skip(8);
        const uint16_t list = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        TTCursor l = m_top.sub(list);
        const uint16_t lookups = list ? l.u16() : 0;
        bool ok = l.fits(lookups, 2);
        for (uint16_t i = 0; i < lookups && ok; i++) {
            TTCursor k = l.sub(l.u16());
            const uint16_t type = k.u16();
            k.skip(2);
            const uint16_t subtables = k.u16();
            ok = k.fits(subtables, 2);
            for (uint16_t s = 0; s < subtables && ok; s++)
                ok = subtable(k.sub(k.u16()), type);
        }
        return ok && l.ok() ? 0 : (int16_t)TT_SYNTAX_ERR;
    }

  private:
    TTTableCursor m_top;
    bool m_gpos;
    std::vector<bool> &m_seen;
    std::set<uint64_t> m_walked; // kind << 32 | table offset
    enum Kind : uint64_t { kCoverage, kRuleSet, kRule, kSubtable };

    // False when the part at c was walked before.
    bool first(Kind kind, const TTCursor &c) { return m_walked.insert(uint64_t(kind) << 32 | c.origin).second; }
    bool glyphs(TTCursor &c, uint32_t n)
    {
        if (!c.fits(n, 2) || !c.spend(2ull * n))
            return false;
        for (uint32_t i = 0; i < n; i++)
            m_seen[c.u16()] = true;
        return true;
    }
    // The coverage at offset off of from (a null offset fails).
    bool coverage(const TTCursor &from, uint16_t off)
    {
        TTCursor c = from.sub(off);
        if (!off || !c.ok())
            return false;
        if (!first(kCoverage, c))
            return true;
        const uint16_t format = c.u16(), n = c.u16();
        if (format == 1)
            return glyphs(c, n);
        if (format != 2 || !c.fits(n, 6) || !c.spend(6ull * n))
            return false;
        // Ranges run upwards (a range may begin at the last glyph of the one
        // before it), each at the coverage index the ones before it end with:
        // at most every glyph once, and one more a range.
        uint32_t next = 0, index = 0;
        for (uint16_t i = 0; i < n; i++) {
            const uint16_t start = c.u16(), end = c.u16(), at = c.u16();
            if (end < start || start + 1u < next || at != index || !c.spend(end - start + 1u))
                return false;
            for (uint32_t g = start; g <= end; g++)
                m_seen[g] = true;
            index += end - start + 1u;
            next = end + 1u;
        }
        return true;
    }
    // n coverage offsets at c, from the subtable at from.
    bool coverages(TTCursor &c, const TTCursor &from, uint16_t n)
    {
        bool ok = c.fits(n, 2);
        for (uint16_t i = 0; i < n && ok; i++)
            ok = coverage(from, c.u16());
        return ok && c.ok();
    }
    // A rule of format 1: its glyphs after the first input glyph (which the
    // coverage gives); the lookup records name no glyph.
    bool rule(TTCursor r, bool chain)
    {
        if (!r.ok() || !first(kRule, r))
            return r.ok();
        if (chain && !glyphs(r, r.u16()))
            return false;
        const uint16_t input = r.u16();
        const uint16_t records = chain ? 0 : r.u16();
        if (!r.ok() || input == 0 || !glyphs(r, input - 1u))
            return false;
        if (!chain)
            return r.fits(records, 4);
        return glyphs(r, r.u16()) && r.fits(r.u16(), 4);
    }
    bool ruleSet(TTCursor r, bool chain)
    {
        if (!r.ok() || !first(kRuleSet, r))
            return r.ok();
        const uint16_t n = r.u16();
        bool ok = r.fits(n, 2) && r.spend(2ull * n);
        for (uint16_t i = 0; i < n && ok; i++) {
            const uint16_t off = r.u16();
            ok = off && rule(r.sub(off), chain);
        }
        return ok;
    }
    bool subtable(TTCursor t, uint16_t type)
    {
        if (type == (m_gpos ? uint16_t(GPOS_LOOKUP_TYPE_EXTENSION) : uint16_t(GSUB_LOOKUP_TYPE_EXTENSION))) {
            const uint16_t format = t.u16(), inner = t.u16();
            const uint32_t off = t.u32();
            if (!t.ok() || format != 1 || inner == type)
                return false;
            t = t.sub(off);
            type = inner;
        }
        const uint16_t format = t.u16at(0);
        if (!t.ok() || !undecodedFormat(m_gpos, type, format) || !first(kSubtable, t))
            return t.ok();
        t.skip(2);
        const bool chain = type == (m_gpos ? uint16_t(GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING)
                                           : uint16_t(GSUB_LOOKUP_TYPE_CHAINING_CONTEXT));
        if (!m_gpos && type == 8) {
            // Reverse chaining: coverage, backtrack and lookahead coverages, substitutes.
            if (!coverage(t, t.u16()) || !coverages(t, t, t.u16()) || !coverages(t, t, t.u16()))
                return false;
            return glyphs(t, t.u16());
        }
        if (format == 3) {
            const uint16_t n = t.u16(), records = t.u16();
            return n && coverages(t, t, n) && t.fits(records, 4);
        }
        // Format 1: the first glyphs' coverage, a rule set each (null: none).
        const uint16_t cov = t.u16(), sets = t.u16();
        bool ok = coverage(t, cov) && t.fits(sets, 2);
        for (uint16_t i = 0; i < sets && ok; i++) {
            const uint16_t off = t.u16();
            ok = !off || ruleSet(t.sub(off), chain);
        }
        return ok;
    }
};

int16_t renumberLayout(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, bool gpos, uint8_t **out,
                       uint32_t *outLength)
{
    clearOut(out, outLength);
    if (m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    LayoutRenumber r(m);
    // Plain lookups first; every lookup an extension lookup when an offset
    // overflows (or the table had extension lookups), as the table node writes.
    auto write = [&](SfntLayoutTable *t, uint8_t **b, uint32_t *l) -> int16_t {
        int16_t st = TT_OFFSET_OVERFLOW_ERR;
        for (int32_t extended = 0; extended < 2 && st == TT_OFFSET_OVERFLOW_ERR; extended++) {
            *l = length;
            st = gpos ? SfntIntExtGposExtended(extended, t, b, l) : SfntIntExtGsubExtended(extended, t, b, l);
            if (st) {
                free(*b);
                *b = nullptr;
                *l = 0;
            }
        }
        return st;
    };
    auto release = [&](SfntLayoutTable **t) {
        r.dropped.restore();
        gpos ? SfntFreeIntGpos(t) : SfntFreeIntGsub(t);
    };
    return renumberModel<SfntLayoutTable>(bytes, length, out, outLength, gpos ? SfntExtIntGpos : SfntExtIntGsub,
                                          write, release, [&](SfntLayoutTable &t) { return r.table(t, gpos); });
}

} // namespace

int16_t ttRenumberGsub(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberLayout(bytes, length, m, false, out, outLength);
}

int16_t ttRenumberGpos(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    return renumberLayout(bytes, length, m, true, out, outLength);
}

int16_t ttRenumberGdef(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    clearOut(out, outLength);
    if (m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    LayoutRenumber r(m);
    auto release = [&](SfntGdefTable **t) {
        r.dropped.restore();
        SfntFreeIntGdef(t);
    };
    return renumberModel<SfntGdefTable>(bytes, length, out, outLength, SfntExtIntGdef, SfntIntExtGdef, release,
                                        [&](SfntGdefTable &g) { return r.gdef(g); });
}

int16_t ttCheckLayoutGlyphs(const uint8_t *bytes, uint32_t length, uint32_t tag, uint32_t glyphCount,
                            std::string *why)
{
    why->clear();
    std::vector<int32_t> ids(glyphCount);
    for (uint32_t i = 0; i < glyphCount; i++)
        ids[i] = (int32_t)i;
    const TTGlyphMap m = {ids.data(), glyphCount, glyphCount};
    LayoutRenumber r(m, true);
    const bool gdef = tag == 0x47444546, gpos = tag == 0x47504F53;
    // The readers' own notes are not the user's here: the answer says what is wrong.
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    int16_t st;
    if (gdef) {
        SfntGdefTable *g = nullptr;
        st = SfntExtIntGdef(bytes, &g, length);
        if (st == 0)
            st = r.gdef(*g);
        r.dropped.restore();
        SfntFreeIntGdef(&g);
    } else {
        SfntLayoutTable *t = nullptr;
        st = gpos ? SfntExtIntGpos(bytes, &t, length) : SfntExtIntGsub(bytes, &t, length);
        if (st == 0 && t)
            st = r.table(*t, gpos);
        r.dropped.restore();
        gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
    }
    ttSetMessageSink(old);
    if (st == TT_UNSUPPORTED_FORMAT_ERR)
        *why = "it holds a part of a format the table does not define";
    else if (st)
        *why = "it does not read back (status " + std::to_string(st) + ")";
    else if (r.outside)
        *why = "it names " + std::to_string(r.outside) + " glyph ids beyond the font's " + std::to_string(glyphCount) +
               " glyphs (the first " + std::to_string(r.firstOutside) + ")";
    return st ? st : r.outside ? (int16_t)TT_SYNTAX_ERR : (int16_t)0;
}

int16_t ttLayoutNamedGlyphs(const uint8_t *bytes, uint32_t length, bool gpos, std::vector<uint16_t> *glyphs)
{
    glyphs->clear();
    std::vector<int32_t> ids(0x10000);
    for (uint32_t i = 0; i < ids.size(); i++)
        ids[i] = (int32_t)i;
    const TTGlyphMap m = {ids.data(), (uint32_t)ids.size(), (uint32_t)ids.size()};
    LayoutRenumber r(m, true);
    std::vector<bool> seen(ids.size(), false);
    r.seen = &seen;
    const TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
    SfntLayoutTable *t = nullptr;
    int16_t st = gpos ? SfntExtIntGpos(bytes, &t, length) : SfntExtIntGsub(bytes, &t, length);
    if (st == 0 && t)
        st = r.table(*t, gpos);
    r.dropped.restore();
    gpos ? SfntFreeIntGpos(&t) : SfntFreeIntGsub(&t);
    if (st == 0)
        st = UndecodedGlyphs(bytes, length, gpos, seen).walk();
    ttSetMessageSink(old);
    if (st)
        return st;
    for (uint32_t g = 0; g < seen.size(); g++)
        if (seen[g])
            glyphs->push_back((uint16_t)g);
    return 0;
}
