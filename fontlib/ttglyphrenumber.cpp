// Glyph ids of tables after glyphs were removed or inserted.
#include "ttglyphrenumber.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "ttcmap.h"
#include "ttcolr.h"
#include "ttdevice.h"
#include "ttkern.h"
#include "ttmetrics.h"
#include "ttwriter.h"
#include "zynmalloc.h"

// Rewrites font tables that refer to glyphs by id after a glyph map has changed the ids.
// ttGlyphMapId gives the new id of an old glyph, or -1 when the glyph is gone, and the table
// functions build on it. The cmap, kern, VORG and COLR functions hand renumberModel an edit that
// changes the parsed model between reading and writing. hdmx and LTSH store one byte per glyph
// position, so they go the other way: oldIds inverts the map and the new table is laid out
// directly. On success the caller owns the buffer in *out.
int32_t ttGlyphMapId(const TTGlyphMap &m, uint32_t id)
{
    if (!m.map || id >= m.count)
        return -1;
    // A new id outside newCount is treated like a removed glyph, so callers can index arrays of
    // newCount entries with a non-negative result.
    const int32_t n = m.map[id];
    return n >= 0 && (uint32_t)n < m.newCount ? n : -1;
}

// The counts must match as well as the ids: a map 0, 1, 2 with newCount 4 has an inserted glyph
// and is no identity.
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

// Default failure test of renumberModel, under which a warning counts as a failure too.
static bool anyStatus(int16_t st) { return st != 0; }

// Reads a table's model, lets `edit` renumber it (a non-zero answer stops),
// and writes it back; `failed` tells failures from warnings (the cmap reader
// warns with a usable table). On failure nothing is held and *out is null.
template <class T, class Edit>
static int16_t renumberModel(const uint8_t *bytes, uint32_t length, uint8_t **out, uint32_t *outLength,
                             int16_t (*read)(const uint8_t *, T **, uint32_t),
                             int16_t (*write)(const T *, uint8_t **, uint32_t *), void (*release)(T **),
                             Edit edit, bool (*failed)(int16_t) = anyStatus)
{
    clearOut(out, outLength);
    T *t = nullptr;
    int16_t st = read(bytes, &t, length);
    if (failed(st) || !t) {
        release(&t);
        // A reader that yields no model but reports status 0 must not look like success to the
        // caller.
        return st ? st : (int16_t)TT_SYNTAX_ERR;
    }
    // The edit works on the model alone, so stopping here leaves no output to free.
    if ((st = edit(*t)) != 0) {
        release(&t);
        return st;
    }
    st = write(t, out, outLength);
    release(&t);
    // A failing writer may have left a buffer behind; it is freed and *out cleared, so the caller
    // has nothing to release.
    if (failed(st)) {
        free(*out);
        clearOut(out, outLength);
        return st;
    }
    // Warnings accepted by `failed` are dropped here, and the caller sees plain success.
    return TT_OK;
}

// Keeps the entries whose glyph id stays, renumbered, in their order; the new count.
template <class E, class N> static N keepMapped(const TTGlyphMap &m, E *e, N count, uint16_t E::*gid)
{
    // Compacts in place, which works because kept cannot overtake i. If ids 4, 5, 6 map to 4, -1,
    // 5, the list shrinks to two entries with ids 4 and 5. Nothing is sorted again, so a list
    // ordered by glyph id stays ordered only if the map keeps the glyphs' relative order.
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
            // One subtable with pcode set rejects the whole table, before a mapping is changed.
            for (uint32_t i = 0; i < t.NumTables; i++)
                if (t.pSfntFullCmapSubtbl[i].pcode)
                    return TT_UNSUPPORTED_FORMAT_ERR;
            for (uint32_t i = 0; i < t.NumTables; i++) {
                CodeGIDList &l = t.pSfntFullCmapSubtbl[i].glyphMapping;
                // Codes whose glyph was removed vanish from the list and thus become unmapped.
                // Inserted glyphs get no code here.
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
            // The subtable data starts with the pair count, and the 6-byte pairs (left, right,
            // value) begin at byte 8.
            const uint16_t n = KernDataWord(s.KSTdata, 0);
            uint16_t kept = 0;
            for (uint32_t p = 0; p < n; p++) {
                SfntKernEntrys e;
                // Copying through a local struct avoids reading a pair at an unaligned address.
                memcpy(&e, s.KSTdata + 8 + 6 * p, 6);
                // A pair needs both glyphs; losing either one drops it. Kept pairs move down over
                // dropped ones in their old order.
                const int32_t l = ttGlyphMapId(m, e.left), r = ttGlyphMapId(m, e.right);
                if (l < 0 || r < 0)
                    continue;
                e.left = (uint16_t)l;
                e.right = (uint16_t)r;
                memcpy(s.KSTdata + 8 + 6 * kept, &e, 6);
                kept++;
            }
            KernSetDataWord(s.KSTdata, 0, kept);
            // The subtable length must follow the count: 10 pairs cut to 7 take 18 bytes off.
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
        // An inserted glyph gets no entry, so the table's default vertical origin applies to it.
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
            // The record is copied, but its layer pointer still refers to the same array, so the
            // compaction below works on the original layers while the shorter count lands in the
            // copy.
            SfntColrBaseGlyphRecord2 r = b.entries[i];
            const int32_t g = ttGlyphMapId(m, r.gid);
            SfntColrLayerRecordList &l = r.LayerRecords;
            l.count = keepMapped(m, l.entries, l.count, &SfntColrLayerRecord::gid);
            // A base glyph that is gone, or has lost its last layer, is dropped. Its layer array
            // must be freed here because the record leaves the list and nothing else would point
            // to it.
            if (g < 0 || l.count == 0) {
                free(l.entries);
                continue;
            }
            r.gid = (uint16_t)g;
            b.entries[keptBase++] = r;
        }
        // Slots past the new count still hold pointers that were freed or moved to an earlier
        // slot, so they must stay outside the list.
        b.count = keptBase;
        return 0;
    });
}

// ---- hdmx and LTSH

// For every new glyph id the old one, -1 for an inserted glyph.
static std::vector<int32_t> oldIds(const TTGlyphMap &m)
{
    // If two old glyphs map to the same new id, the later one overwrites the earlier.
    std::vector<int32_t> old(m.newCount, -1);
    for (uint32_t i = 0; i < m.count; i++) {
        const int32_t g = ttGlyphMapId(m, i);
        if (g >= 0)
            old[(size_t)g] = (int32_t)i;
    }
    return old;
}

// Widths of surviving glyphs are copied from the old records, and those of inserted glyphs are
// computed from advances, which is indexed by new glyph id. The old glyph count comes from the
// map, since hdmx does not store one.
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
    const std::vector<int32_t> old = oldIds(m);
    bool inserted = false;
    for (int32_t o : old)
        inserted = inserted || o < 0;
    // Without advances and unitsPerEm there is no width to give an inserted glyph, so the table is
    // refused. A map that just removes glyphs does not need them.
    if (inserted && (!advances || !unitsPerEm)) {
        SfntFreeIntHdmx(&h);
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    // A record is the pixel size, the maximum width and one byte per glyph, rounded up to a
    // multiple of 4: 11 glyphs need 13 bytes and take 16.
    const uint32_t size = (2 + m.newCount + 3) & ~3u;
    // Computed in 64 bits so that the limit test below sees the true size rather than a wrapped
    // one.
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
                // Rounds to the nearest pixel: an advance of 1229 at 12 pixels and 2048 units per
                // em is 7.2, plus 0.5 and floored gives 7. Results above 255 are capped to fit the
                // byte.
                const double v = std::floor((double)advances[g] * d.pixelsize / unitsPerEm + 0.5);
                wd = (uint8_t)(v > 255 ? 255 : v);
            }
            if (wd > maxWidth)
                maxWidth = wd;
            w.u8(at + 2 + g, wd);
        }
        // The two leading bytes come last because the maximum must be found again; the old widest
        // glyph may be gone.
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
    // The map must describe this very table, since old ids index yPels below; a different count
    // could lead past its end.
    if (t->numGlyphs != m.count) {
        SfntFreeIntLTSH(&t);
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    const std::vector<int32_t> old = oldIds(m);
    const uint32_t total = 4 + m.newCount;
    if ((st = ttNewTable(total, out)) != 0) {
        SfntFreeIntLTSH(&t);
        return st;
    }
    TTWriter w(*out, total);
    w.u16(t->version);
    w.u16((uint16_t)m.newCount);
    // An inserted glyph gets 1, which in LTSH means that its width scales linearly from 1 pixel
    // per em upwards.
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
