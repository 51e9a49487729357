// Glyph ids of the variation tables after glyphs were removed or inserted
// (ttglyphrenumber.h): 'gvar' glyph by glyph, 'HVAR' and 'VVAR' through
// their delta-set index maps or, without an advance map, the rows of the
// store's first item variation data table that the glyph ids index.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "sfnt.h"
#include "ttcursor.h"
#include "ttglyfgvar.h"
#include "ttglyphrenumber.h"
#include "ttwriter.h"

namespace {

// Rewrites 'gvar', 'HVAR' and 'VVAR' for a changed glyph set, and compares the advances they give.
// The metrics tables are parsed into a store of delta rows and up to four index maps, edited in
// memory, then serialized from scratch, so offsets are computed at writing and never patched.
// 'gvar' is handed to ttGvarReorder with the inverted glyph map. An edit must keep rows, item
// counts and map entries in step, because a glyph reaches its deltas either by its own id as row
// number or through a map. The check reuses the same parser and evaluates both sources at the
// masters' locations.
void clear(uint8_t **out, uint32_t *outLength)
{
    *out = nullptr;
    *outLength = 0;
}

// New table bytes of s (ttNewTable's block).
int16_t handOut(const std::string &s, uint8_t **out, uint32_t *outLength)
{
    // The size goes out as 32 bits and is held to the positive signed range, so the casts below
    // cannot truncate.
    if (s.size() > 0x7FFFFFFF)
        return TT_SYNTAX_ERR;
    if (int16_t st = ttNewTable(uint32_t(s.size()), out))
        return st;
    // An empty string skips the copy; outLength is set only after the block exists, so a failed
    // allocation leaves the length at the 0 that clear gave it.
    if (!s.empty())
        std::memcpy(*out, s.data(), s.size());
    *outLength = uint32_t(s.size());
    return TT_OK;
}

// Takes the low byte only, so callers pass shifted values without masking them; put16 and put32
// build on this and write big-endian, as sfnt tables are.
void put8(std::string &s, uint32_t v) { s.push_back(char(v & 0xFF)); }
void put16(std::string &s, uint32_t v)
{
    put8(s, v >> 8);
    put8(s, v);
}
void put32(std::string &s, uint32_t v)
{
    put16(s, v >> 16);
    put16(s, v);
}
// Overwrites four bytes already in s. Offsets are first written as 0 and filled in here once the
// position of their target is known.
void set32(std::string &s, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        s[at + size_t(k)] = char(v >> (24 - 8 * k) & 0xFF);
}

// One item variation data table: its rows as bytes.
struct VarData {
    // Kept as an entry even when absent: the position in Store::data is the outer index that maps
    // name, so dropping an entry would shift all later ones.
    bool present = false; // a null offset in the store otherwise
    // words is stored as read: the low 15 bits count the wide columns, and bit 0x8000 makes wide
    // columns 32-bit and narrow ones 16-bit instead of 16 and 8.
    uint16_t items = 0, words = 0;
    std::vector<uint16_t> regions;
    uint32_t rowSize = 0;
    // Holds items * rowSize bytes, still big-endian. Code that adds or drops a row changes both
    // this and items, since writeStore takes the count from items and the bytes from here.
    std::string rows;
};

// An item variation store of format 1, its region list kept as bytes.
struct Store {
    bool hasRegions = false;
    // Glyph changes do not touch regions, so the list is copied back byte for byte; it begins with
    // the axis count and the region count, which storeRegions reads.
    std::string regionList;
    std::vector<VarData> data;
};

// c must start at the store, because the region list and the data tables are addressed from there.
// The contents are copied into s, so the store does not depend on the input bytes afterwards.
int16_t readStore(TTCursor c, Store *s)
{
    const uint16_t format = c.u16();
    const uint32_t regions = c.u32();
    const uint16_t count = c.u16();
    if (!c.ok() || !c.fits(count, 4))
        return TT_SYNTAX_ERR;
    if (format != 1)
        return TT_UNSUPPORTED_FORMAT_ERR;
    if (regions) {
        TTCursor r = c.sub(regions);
        const uint16_t axes = r.u16(), n = r.u16();
        // Each axis of a region takes three 16-bit values, hence 6 bytes: 2 axes and 3 regions
        // give 4 + 36 = 40. The 64-bit product cannot wrap before it is compared with the bytes at
        // hand.
        const uint64_t size = 4 + 6ull * axes * n;
        const uint8_t *b = r.ok() && size <= r.len ? r.base : nullptr;
        if (!b)
            return TT_SYNTAX_ERR;
        s->hasRegions = true;
        s->regionList.assign(reinterpret_cast<const char *>(b), size_t(size));
    }
    for (uint16_t i = 0; i < count; ++i) {
        VarData v;
        const uint32_t off = c.u32();
        if (off) {
            TTCursor d = c.sub(off);
            v.present = true;
            v.items = d.u16();
            v.words = d.u16();
            const uint16_t n = d.u16();
            // Bit 0x8000 is a flag and not part of the count. More wide columns than regions is
            // refused, as n - wordCount below would wrap.
            const uint32_t wordCount = v.words & 0x7FFFu;
            if (!d.ok() || wordCount > n || !d.fits(n, 2))
                return TT_SYNTAX_ERR;
            for (uint16_t k = 0; k < n; ++k)
                v.regions.push_back(d.u16());
            // With 3 regions, words 0x0001 gives 2 + 2 = 4 bytes a row, and 0x8001 gives 4 + 2 * 2
            // = 8.
            v.rowSize = (v.words & 0x8000u) ? 4u * wordCount + 2u * (n - wordCount) : 2u * wordCount + (n - wordCount);
            const uint64_t size = uint64_t(v.rowSize) * v.items;
            const uint8_t *b = d.fits(1, size) ? d.base + d.pos : nullptr;
            if (!b)
                return TT_SYNTAX_ERR;
            v.rows.assign(reinterpret_cast<const char *>(b), size_t(size));
        }
        s->data.push_back(std::move(v));
    }
    return c.ok() ? TT_OK : TT_SYNTAX_ERR;
}

// Offsets are relative to the start of the returned string, so the caller can place the store
// anywhere. Absent data tables and an absent region list keep the 0 written for them.
std::string writeStore(const Store &s)
{
    std::string t;
    put16(t, 1);
    put32(t, 0);
    put16(t, uint32_t(s.data.size()));
    for (size_t i = 0; i < s.data.size(); ++i)
        put32(t, 0);
    if (s.hasRegions) {
        set32(t, 2, uint32_t(t.size()));
        t += s.regionList;
    }
    for (size_t i = 0; i < s.data.size(); ++i) {
        const VarData &v = s.data[i];
        if (!v.present)
            continue;
        // Data tables hold 16-bit values, and 8-bit columns can leave the preceding one at an odd
        // length, so each is started at an even offset.
        if (t.size() & 1)
            t.push_back('\0');
        // The offsets array begins at byte 8, after the format (2), the region list offset (4) and
        // the count (2).
        set32(t, 8 + 4 * i, uint32_t(t.size()));
        put16(t, v.items);
        put16(t, v.words);
        put16(t, uint32_t(v.regions.size()));
        for (uint16_t r : v.regions)
            put16(t, r);
        t += v.rows;
    }
    return t;
}

// A delta-set index map: (outer << 16 | inner) of each entry.
int16_t readMap(TTCursor c, std::vector<uint32_t> *entries)
{
    const uint8_t format = c.u8(), entryFormat = c.u8();
    // Format 1 differs from format 0 only in its 32-bit count. An unknown format is read as if it
    // were 0 here and refused just below, before the count is used.
    const uint32_t count = format == 1 ? c.u32() : c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (format > 1)
        return TT_UNSUPPORTED_FORMAT_ERR;
    // Entry format 0x18 means 2-byte entries whose low 9 bits are the inner index: the entry
    // 0x032B is outer 1, inner 299.
    const uint32_t size = ((entryFormat >> 4) & 3u) + 1, inner = (entryFormat & 0xFu) + 1;
    // A map without entries is refused, so after reading, an empty vector means exactly that the
    // table has no such map, and lookups may take the last entry.
    if (!count || !c.fits(count, size))
        return TT_SYNTAX_ERR;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t v = 0;
        for (uint32_t k = 0; k < size; ++k)
            v = v << 8 | c.u8();
        // Four-byte entries with few inner bits could carry an outer index wider than 16 bits,
        // which would be lost in the packed form.
        if ((v >> inner) > 0xFFFF)
            return TT_SYNTAX_ERR;
        entries->push_back((v >> inner) << 16 | (v & ((1u << inner) - 1)));
    }
    return TT_OK;
}

// The number of bits needed to hold v: 0 for 0, 3 for 5, 9 for 299.
unsigned bitsOf(uint32_t v)
{
    unsigned n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// A map of format 0 with the least entry size that holds every entry; empty
// when an entry does not fit.
std::string writeMap(const std::vector<uint32_t> &entries)
{
    uint32_t outer = 0, inner = 0;
    for (uint32_t e : entries) {
        outer = std::max(outer, e >> 16);
        inner = std::max(inner, e & 0xFFFFu);
    }
    // The format stores both sizes less one, so each is at least 1. A largest outer of 1 and a
    // largest inner of 299 need 1 + 9 bits, hence 2 bytes and entry format 0x18.
    const unsigned innerBits = std::max(1u, bitsOf(inner)), size = std::max(1u, (innerBits + bitsOf(outer) + 7) / 8);
    // Format 0 has a 16-bit entry count. The empty string is free to signal failure because a
    // written map has at least its 4 header bytes.
    if (size > 4 || entries.size() > 0xFFFF)
        return std::string();
    std::string t;
    put8(t, 0);
    put8(t, (size - 1) << 4 | (innerBits - 1));
    put16(t, uint32_t(entries.size()));
    for (uint32_t e : entries) {
        const uint32_t v = (e >> 16) << innerBits | (e & 0xFFFFu);
        // Writes the entry from its highest byte down; the decrement in the condition makes k run
        // from size - 1 to 0.
        for (unsigned k = size; k-- > 0;)
            put8(t, v >> (8 * k));
    }
    return t;
}

// An item without deltas: a row of zeros added to the first data table,
// else a data table of no regions; 0xFFFFFFFF when the store has room for
// neither.
uint32_t noneItem(Store &store)
{
    // May grow store.data, so pointers and references to its elements must not be used after the
    // call. Every call adds a new item; callers ask once and share the result.
    VarData *first = store.data.empty() || !store.data[0].present ? nullptr : &store.data[0];
    if (first && first->items < 0xFFFF) {
        first->rows.append(first->rowSize, '\0');
        // Returns the index before the increment. The outer index is 0 here, so the row number
        // alone is the packed item.
        return first->items++;
    }
    if (store.data.size() >= 0xFFFF)
        return 0xFFFFFFFFu;
    VarData v;
    v.present = true;
    // One item over no regions has a row size of 0, so the table needs no row bytes and its item
    // evaluates to no change.
    v.items = 1;
    store.data.push_back(v);
    return uint32_t(store.data.size() - 1) << 16;
}

// An 'HVAR' or 'VVAR' as read: its store, its maps (empty where absent:
// advance, the side bearings, the vertical origin).
struct MetricsVariations {
    Store store;
    // 'VVAR' has a fourth map for the vertical origin; index 0 is the advance map in both tables.
    size_t mapCount = 3;
    bool hasMap[4] = {false, false, false, false};
    std::vector<uint32_t> maps[4];
};

int16_t readMetricsVariations(const uint8_t *bytes, uint32_t length, bool vertical, MetricsVariations *t)
{
    TTCursor c(bytes, length);
    const uint16_t major = c.u16();
    c.skip(2);
    const uint32_t storeOffset = c.u32();
    t->mapCount = vertical ? 4 : 3;
    uint32_t mapOffsets[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < t->mapCount; ++i)
        mapOffsets[i] = c.u32();
    // The store is required, while a map offset of 0 merely means that the map is absent.
    if (!c.ok() || !storeOffset)
        return TT_SYNTAX_ERR;
    if (major != 1)
        return TT_UNSUPPORTED_FORMAT_ERR;
    if (int16_t st = readStore(c.sub(storeOffset), &t->store))
        return st;
    for (size_t i = 0; i < t->mapCount; ++i) {
        if (!mapOffsets[i])
            continue;
        if (int16_t st = readMap(c.sub(mapOffsets[i]), &t->maps[i]))
            return st;
        t->hasMap[i] = true;
    }
    return TT_OK;
}

// Header, store, the maps that are not empty.
int16_t writeMetricsVariations(const Store &store, const std::vector<uint32_t> *maps, size_t mapCount, uint8_t **out,
                               uint32_t *outLength)
{
    // The header is 8 bytes plus 4 for each map, so the store lands at 20 for 'HVAR' and at 24 for
    // 'VVAR'. Map offsets stay 0 where the vector is empty.
    std::string t;
    put16(t, 1);
    put16(t, 0);
    put32(t, 0);
    for (size_t i = 0; i < mapCount; ++i)
        put32(t, 0);
    set32(t, 4, uint32_t(t.size()));
    t += writeStore(store);
    for (size_t i = 0; i < mapCount; ++i) {
        if (maps[i].empty())
            continue;
        const std::string map = writeMap(maps[i]);
        if (map.empty())
            return TT_UNSUPPORTED_FORMAT_ERR;
        if (t.size() & 1)
            t.push_back('\0');
        set32(t, 8 + 4 * i, uint32_t(t.size()));
        t += map;
    }
    while (t.size() & 3)
        t.push_back('\0');
    return handOut(t, out, outLength);
}

} // namespace

// Inverts the map: old to new {0, 1, -1, 2} with newCount 4 becomes new to old {0, 1, 3, -1}. Kept
// glyphs must map below newCount, as the new id indexes the result directly.
std::vector<int32_t> ttGlyphMapOldIds(const TTGlyphMap &m)
{
    std::vector<int32_t> old(m.newCount, -1);
    for (uint32_t i = 0; i < m.count; i++) {
        const int32_t g = ttGlyphMapId(m, i);
        if (g >= 0)
            old[(size_t)g] = (int32_t)i;
    }
    return old;
}

int16_t ttRenumberGvar(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, uint8_t **out,
                       uint32_t *outLength)
{
    clear(out, outLength);
    TTCursor c(bytes, length);
    // The glyph count sits at byte 12 of 'gvar'. It must equal m.count, or old ids from the map
    // would address other glyphs' data.
    c.skip(12);
    const uint16_t glyphs = c.u16();
    if (!c.ok() || glyphs != m.count || m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    const std::vector<int32_t> old = ttGlyphMapOldIds(m);
    std::string t;
    if (int16_t st = ttGvarReorder(bytes, length, old.data(), m.newCount, &t))
        return st;
    return handOut(t, out, outLength);
}

int16_t ttRenumberMetricsVariations(const uint8_t *bytes, uint32_t length, const TTGlyphMap &m, bool vertical,
                                    uint8_t **out, uint32_t *outLength)
{
    clear(out, outLength);
    if (m.newCount > 0xFFFF)
        return TT_SYNTAX_ERR;
    MetricsVariations mv;
    if (int16_t st = readMetricsVariations(bytes, length, vertical, &mv))
        return st;
    Store &store = mv.store;
    std::vector<uint32_t> *maps = mv.maps;
    const size_t mapCount = mv.mapCount;
    const bool hasAdvanceMap = mv.hasMap[0];
    bool others = false;
    for (size_t i = 1; i < mapCount; ++i)
        others = others || mv.hasMap[i];
    const std::vector<int32_t> old = ttGlyphMapOldIds(m);
    VarData *first = store.data.empty() || !store.data[0].present ? nullptr : &store.data[0];
    // Implicit indexing can stay only when there is no map at all. Otherwise an explicit advance
    // map is needed, because the compaction below renumbers rows for the other maps.
    if (!hasAdvanceMap && !others) {
        // The glyph ids index the rows of the first data table: the rows
        // follow the glyphs, a new glyph gets a row without deltas.
        if (first) {
            std::string rows;
            for (int32_t o : old)
                rows += o >= 0 && o < first->items ? first->rows.substr(size_t(o) * first->rowSize, first->rowSize)
                                                   : std::string(first->rowSize, '\0');
            // The row count becomes newCount exactly. With old ids {0, 1, 3, -1} the table holds
            // the former rows 0, 1 and 3 and then a row of zeros.
            first->rows = rows;
            first->items = uint16_t(m.newCount);
        }
    } else {
        // Without an advance map the glyph ids index the first data table.
        if (!hasAdvanceMap)
            for (uint32_t g = 0; g < m.count; ++g)
                maps[0].push_back(first && g < first->items ? g : 0xFFFFFFFFu);
        // A new glyph maps to an item without deltas: a row added to the
        // first data table, or a data table of no regions.
        uint32_t none = 0xFFFFFFFFu;
        // One item without deltas serves all maps and is made only when first needed, so a mere
        // removal that meets no unmapped entry adds nothing to the store.
        for (size_t i = 0; i < mapCount; ++i) {
            if (maps[i].empty())
                continue;
            std::vector<uint32_t> now;
            for (int32_t o : old) {
                // A glyph past the end of a map uses the last entry, hence the clamp. The new map
                // has one entry for each new glyph, so it no longer relies on that rule.
                uint32_t e = o < 0 ? 0xFFFFFFFFu : maps[i][std::min<size_t>(size_t(o), maps[i].size() - 1)];
                // Both an inserted glyph and an entry of 0xFFFF/0xFFFF, which names no item, end
                // up at the shared item without deltas.
                if (e == 0xFFFFFFFFu) {
                    if (none == 0xFFFFFFFFu && (none = noneItem(store)) == 0xFFFFFFFFu)
                        return TT_UNSUPPORTED_FORMAT_ERR;
                    e = none;
                }
                now.push_back(e);
            }
            maps[i] = now;
        }
        // Only the maps name items: those of no glyph go (an item the store
        // does not hold stays named, beyond the rows as before).
        std::vector<std::vector<int32_t>> kept(store.data.size());
        for (size_t d = 0; d < store.data.size(); ++d)
            kept[d].assign(store.data[d].items, -1);
        // Marks named rows with 0, to be replaced by new numbers in the next loop. This runs after
        // all maps are rebuilt, since noneItem may have added a row or a data table.
        for (size_t i = 0; i < mapCount; ++i)
            for (uint32_t e : maps[i])
                if ((e >> 16) < kept.size() && (e & 0xFFFFu) < kept[e >> 16].size())
                    kept[e >> 16][e & 0xFFFFu] = 0;
        // Closes the gaps but keeps the order: if rows 0, 2 and 3 of four are named, they become
        // 0, 1 and 2. A data table left without rows stays in place, so outer indices remain
        // valid.
        for (size_t d = 0; d < store.data.size(); ++d) {
            VarData &v = store.data[d];
            std::string rows;
            int32_t n = 0;
            for (size_t k = 0; k < kept[d].size(); ++k)
                if (kept[d][k] == 0) {
                    kept[d][k] = n++;
                    rows += v.rows.substr(k * v.rowSize, v.rowSize);
                }
            v.rows = rows;
            v.items = uint16_t(n);
        }
        // Entries are rewritten only after every table is compacted. The bounds test matches that
        // of the marking loop, so the same entries are found and each finds a number of 0 or more.
        for (size_t i = 0; i < mapCount; ++i)
            for (uint32_t &e : maps[i])
                if ((e >> 16) < kept.size() && (e & 0xFFFFu) < kept[e >> 16].size())
                    e = (e & 0xFFFF0000u) | uint32_t(kept[e >> 16][e & 0xFFFFu]);
    }
    return writeMetricsVariations(store, maps, mapCount, out, outLength);
}

int16_t ttMetricsVariationsUnvary(const uint8_t *bytes, uint32_t length, bool vertical, const uint32_t *glyphs,
                                  uint32_t count, uint32_t glyphCount, uint8_t **out, uint32_t *outLength)
{
    clear(out, outLength);
    if (glyphCount > 0xFFFF || (count && !glyphs))
        return TT_SYNTAX_ERR;
    MetricsVariations mv;
    if (int16_t st = readMetricsVariations(bytes, length, vertical, &mv))
        return st;
    Store &store = mv.store;
    bool any = false;
    for (size_t i = 0; i < mv.mapCount; ++i)
        any = any || mv.hasMap[i];
    if (!any) {
        // The glyph ids index the rows of the first data table.
        VarData *first = store.data.empty() || !store.data[0].present ? nullptr : &store.data[0];
        // Zeroes the row in place and leaves the item count alone, so other glyphs keep their row
        // numbers. Glyphs beyond the rows have no deltas to clear.
        for (uint32_t k = 0; first && k < count; ++k)
            if (glyphs[k] < first->items)
                std::fill_n(first->rows.begin() + std::ptrdiff_t(size_t(glyphs[k]) * first->rowSize), first->rowSize,
                            '\0');
    } else {
        if (!mv.hasMap[0]) {
            const VarData *first = store.data.empty() || !store.data[0].present ? nullptr : &store.data[0];
            for (uint32_t g = 0; g < glyphCount; ++g)
                mv.maps[0].push_back(first && g < first->items ? g : 0xFFFFFFFFu);
        }
        // Taken once, before the maps are edited, and not at all for an empty glyph list, so such
        // a call adds no row.
        const uint32_t none = count ? noneItem(store) : 0xFFFFFFFFu;
        if (count && none == 0xFFFFFFFFu)
            return TT_UNSUPPORTED_FORMAT_ERR;
        for (size_t i = 0; i < mv.mapCount; ++i) {
            std::vector<uint32_t> &map = mv.maps[i];
            if (map.empty())
                continue;
            for (uint32_t k = 0; k < count; ++k) {
                if (glyphs[k] >= glyphCount)
                    continue;
                // A glyph beyond the map's end reads its last entry: the
                // map grows to every glyph, each beyond reading it still.
                if (map.size() <= glyphs[k])
                    map.resize(glyphCount, map.back());
                // Only the listed glyph's entry changes. The row it named stays in the store, as
                // other glyphs may share it.
                map[glyphs[k]] = none;
            }
        }
    }
    return writeMetricsVariations(store, mv.maps, mv.mapCount, out, outLength);
}

namespace {

// The regions of an item variation store: for each, start, peak and end of
// every axis. False when the region list does not read.
bool storeRegions(const Store &s, std::vector<TTGvarPhantom> *regions)
{
    regions->clear();
    if (!s.hasRegions)
        return true;
    TTCursor c(s.regionList.data(), uint32_t(s.regionList.size()));
    const uint16_t axes = c.u16(), n = c.u16();
    for (uint16_t r = 0; r < n && c.ok(); ++r) {
        TTGvarPhantom g;
        for (uint16_t a = 0; a < axes; ++a) {
            // Coordinates are signed 2.14 fixed point: 0x4000 is 1.0 and 0xC000 is -1.0.
            g.start.push_back(float(int16_t(c.u16())) / 16384.0f);
            g.peak.push_back(float(int16_t(c.u16())) / 16384.0f);
            g.end.push_back(float(int16_t(c.u16())) / 16384.0f);
        }
        regions->push_back(std::move(g));
    }
    return c.ok();
}

// The deltas of item (outer << 16 | inner): (region, delta) pairs.
std::vector<std::pair<uint16_t, int32_t>> itemDeltas(const Store &s, uint32_t item)
{
    std::vector<std::pair<uint16_t, int32_t>> out;
    const uint32_t outer = item >> 16, inner = item & 0xFFFFu;
    // An item outside the store has no deltas. This also covers 0xFFFFFFFF, since a store holds at
    // most 0xFFFF data tables.
    if (outer >= s.data.size() || !s.data[outer].present || inner >= s.data[outer].items)
        return out;
    const VarData &v = s.data[outer];
    const bool longWords = (v.words & 0x8000u) != 0;
    const uint32_t words = v.words & 0x7FFFu;
    TTCursor c(v.rows.data() + size_t(inner) * v.rowSize, v.rowSize);
    for (uint32_t k = 0; k < v.regions.size(); ++k) {
        int32_t d;
        // Columns are read in region order, the wide ones first. The casts restore the sign at the
        // stored width: a byte 0xFF is -1, not 255.
        if (k < words)
            d = longWords ? int32_t(c.u32()) : int16_t(c.u16());
        else
            d = longWords ? int16_t(c.u16()) : int8_t(c.u8());
        out.push_back({v.regions[k], d});
    }
    return out;
}

// Halves go up, toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
int32_t roundAdvance(double v) { return int32_t(std::floor(v + 0.5)); }

// The context handed through ttGvarVisitPhantoms as a void pointer: sides[0] is 'HVAR' and
// sides[1] is 'VVAR'. out is the caller's vector and is only borrowed.
struct Disagreement {
    struct Side {
        bool present = false;
        MetricsVariations table;
        std::vector<TTGvarPhantom> regions;
    } sides[2];
    // The masters' locations: the regions' peaks, the shared tuples' (given
    // before the first glyph is visited).
    std::vector<std::vector<float>> peaks, shared;
    std::vector<TTAdvanceDisagreement> *out;
};

void disagreeVisit(void *ctx, uint32_t glyph, const std::vector<TTGvarPhantom> &tuples)
{
    Disagreement &d = *static_cast<Disagreement *>(ctx);
    for (int vertical = 0; vertical < 2; ++vertical) {
        const Disagreement::Side &side = d.sides[vertical];
        if (!side.present)
            continue;
        const std::vector<uint32_t> &map = side.table.maps[0];
        // Without an advance map the glyph id is itself the packed item, that is outer 0 and row
        // glyph.
        const uint32_t item = map.empty() ? glyph : map[std::min<size_t>(glyph, map.size() - 1)];
        const std::vector<std::pair<uint16_t, int32_t>> deltas = itemDeltas(side.table.store, item);
        // The peaks come from both tables' regions, so a location known to one table also tests
        // the other. The glyph's own tuple peaks are added last.
        std::vector<std::vector<float>> locations = d.peaks;
        locations.insert(locations.end(), d.shared.begin(), d.shared.end());
        for (const TTGvarPhantom &t : tuples)
            locations.push_back(t.peak);
        for (const std::vector<float> &at : locations) {
            double outline = 0, metrics = 0;
            // The advance is the distance between two phantom points, so its change is the
            // difference of their deltas: right less left horizontally, top less bottom
            // vertically. Scaled sums stay unrounded until the comparison.
            for (const TTGvarPhantom &t : tuples)
                outline += ttVariationScalar(t.start, t.peak, t.end, at) *
                           (vertical ? t.dy[2] - t.dy[3] : t.dx[1] - t.dx[0]);
            for (const std::pair<uint16_t, int32_t> &r : deltas)
                if (r.first < side.regions.size())
                    metrics += ttVariationScalar(side.regions[r.first].start, side.regions[r.first].peak,
                                                 side.regions[r.first].end, at) *
                               r.second;
            if (roundAdvance(outline) != roundAdvance(metrics)) {
                TTAdvanceDisagreement x;
                x.glyph = glyph;
                x.vertical = vertical != 0;
                x.location = at;
                x.metrics = metrics;
                x.outline = outline;
                d.out->push_back(x);
                // Ends the search for this direction only; the same glyph may still be reported
                // once for the other.
                break;
            }
        }
    }
}

} // namespace

int16_t ttMetricsVariationsDisagree(const TTGlyfBytes &font, const uint8_t *gvar, uint32_t gvarLength,
                                    const uint8_t *hvar, uint32_t hvarLength, const uint8_t *vvar,
                                    uint32_t vvarLength, std::vector<TTAdvanceDisagreement> *out)
{
    out->clear();
    Disagreement d;
    d.out = out;
    const uint8_t *tables[2] = {hvar, vvar};
    const uint32_t lengths[2] = {hvarLength, vvarLength};
    for (int v = 0; v < 2; ++v) {
        if (!tables[v])
            continue;
        Disagreement::Side &side = d.sides[v];
        if (int16_t st = readMetricsVariations(tables[v], lengths[v], v != 0, &side.table))
            return st;
        if (!storeRegions(side.table.store, &side.regions))
            return TT_SYNTAX_ERR;
        side.present = true;
    }
    // Gathered after both tables have been read, so the full list is ready before the first glyph
    // is visited.
    for (const Disagreement::Side &side : d.sides)
        for (const TTGvarPhantom &r : side.regions)
            d.peaks.push_back(r.peak);
    return ttGvarVisitPhantoms(gvar, gvarLength, font, disagreeVisit, &d, &d.shared);
}
