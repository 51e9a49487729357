// Glyph ids of the variation tables after glyphs were removed or inserted
// (ttglyphrenumber.h): 'gvar' glyph by glyph, 'HVAR' and 'VVAR' through
// their delta-set index maps or, without an advance map, the rows of the
// store's first item variation data table that the glyph ids index.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "sfnt.h"
#include "ttcursor.h"
#include "ttglyfgvar.h"
#include "ttglyphrenumber.h"
#include "ttwriter.h"

namespace {

void clear(uint8_t **out, uint32_t *outLength)
{
    *out = nullptr;
    *outLength = 0;
}

// New table bytes of s (ttNewTable's block).
int16_t handOut(const std::string &s, uint8_t **out, uint32_t *outLength)
{
    if (s.size() > 0x7FFFFFFF)
        return TT_SYNTAX_ERR;
    if (int16_t st = ttNewTable(uint32_t(s.size()), out))
        return st;
    if (!s.empty())
        std::memcpy(*out, s.data(), s.size());
    *outLength = uint32_t(s.size());
    return TT_OK;
}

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
void set32(std::string &s, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        s[at + size_t(k)] = char(v >> (24 - 8 * k) & 0xFF);
}

// One item variation data table: its rows as bytes.
struct VarData {
    bool present = false; // a null offset in the store otherwise
    uint16_t items = 0, words = 0;
    std::vector<uint16_t> regions;
    uint32_t rowSize = 0;
    std::string rows;
};

// An item variation store of format 1, its region list kept as bytes.
struct Store {
    bool hasRegions = false;
    std::string regionList;
    std::vector<VarData> data;
};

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
            const uint32_t wordCount = v.words & 0x7FFFu;
            if (!d.ok() || wordCount > n || !d.fits(n, 2))
                return TT_SYNTAX_ERR;
            for (uint16_t k = 0; k < n; ++k)
                v.regions.push_back(d.u16());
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
        if (t.size() & 1)
            t.push_back('\0');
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
    const uint32_t count = format == 1 ? c.u32() : c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (format > 1)
        return TT_UNSUPPORTED_FORMAT_ERR;
    const uint32_t size = ((entryFormat >> 4) & 3u) + 1, inner = (entryFormat & 0xFu) + 1;
    if (!count || !c.fits(count, size))
        return TT_SYNTAX_ERR;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t v = 0;
        for (uint32_t k = 0; k < size; ++k)
            v = v << 8 | c.u8();
        if ((v >> inner) > 0xFFFF)
            return TT_SYNTAX_ERR;
        entries->push_back((v >> inner) << 16 | (v & ((1u << inner) - 1)));
    }
    return TT_OK;
}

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
    const unsigned innerBits = std::max(1u, bitsOf(inner)), size = std::max(1u, (innerBits + bitsOf(outer) + 7) / 8);
    if (size > 4 || entries.size() > 0xFFFF)
        return std::string();
    std::string t;
    put8(t, 0);
    put8(t, (size - 1) << 4 | (innerBits - 1));
    put16(t, uint32_t(entries.size()));
    for (uint32_t e : entries) {
        const uint32_t v = (e >> 16) << innerBits | (e & 0xFFFFu);
        for (unsigned k = size; k-- > 0;)
            put8(t, v >> (8 * k));
    }
    return t;
}

} // namespace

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
    TTCursor c(bytes, length);
    const uint16_t major = c.u16();
    c.skip(2);
    const uint32_t storeOffset = c.u32();
    const size_t mapCount = vertical ? 4 : 3;
    uint32_t mapOffsets[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < mapCount; ++i)
        mapOffsets[i] = c.u32();
    if (!c.ok() || !storeOffset)
        return TT_SYNTAX_ERR;
    if (major != 1)
        return TT_UNSUPPORTED_FORMAT_ERR;
    Store store;
    if (int16_t st = readStore(c.sub(storeOffset), &store))
        return st;
    std::vector<uint32_t> maps[4];
    bool others = false;
    for (size_t i = 0; i < mapCount; ++i) {
        if (!mapOffsets[i])
            continue;
        if (int16_t st = readMap(c.sub(mapOffsets[i]), &maps[i]))
            return st;
        others = others || i > 0;
    }
    const std::vector<int32_t> old = ttGlyphMapOldIds(m);
    VarData *first = store.data.empty() || !store.data[0].present ? nullptr : &store.data[0];
    if (!mapOffsets[0] && !others) {
        // The glyph ids index the rows of the first data table: the rows
        // follow the glyphs, a new glyph gets a row without deltas.
        if (first) {
            std::string rows;
            for (int32_t o : old)
                rows += o >= 0 && o < first->items ? first->rows.substr(size_t(o) * first->rowSize, first->rowSize)
                                                   : std::string(first->rowSize, '\0');
            first->rows = rows;
            first->items = uint16_t(m.newCount);
        }
    } else {
        // Without an advance map the glyph ids index the first data table.
        if (!mapOffsets[0])
            for (uint32_t g = 0; g < m.count; ++g)
                maps[0].push_back(first && g < first->items ? g : 0xFFFFFFFFu);
        // A new glyph maps to an item without deltas: a row added to the
        // first data table, or a data table of no regions.
        uint32_t none = 0xFFFFFFFFu;
        for (size_t i = 0; i < mapCount; ++i) {
            if (maps[i].empty())
                continue;
            std::vector<uint32_t> now;
            for (int32_t o : old) {
                uint32_t e = o < 0 ? 0xFFFFFFFFu : maps[i][std::min<size_t>(size_t(o), maps[i].size() - 1)];
                if (e == 0xFFFFFFFFu) {
                    if (none == 0xFFFFFFFFu) {
                        if (first && first->items < 0xFFFF) {
                            none = first->items++;
                            first->rows.append(first->rowSize, '\0');
                        } else if (store.data.size() < 0xFFFF) {
                            VarData v;
                            v.present = true;
                            v.items = 1;
                            store.data.push_back(v);
                            none = uint32_t(store.data.size() - 1) << 16;
                            first = store.data[0].present ? &store.data[0] : nullptr;
                        } else {
                            return TT_UNSUPPORTED_FORMAT_ERR;
                        }
                    }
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
        for (size_t i = 0; i < mapCount; ++i)
            for (uint32_t e : maps[i])
                if ((e >> 16) < kept.size() && (e & 0xFFFFu) < kept[e >> 16].size())
                    kept[e >> 16][e & 0xFFFFu] = 0;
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
        for (size_t i = 0; i < mapCount; ++i)
            for (uint32_t &e : maps[i])
                if ((e >> 16) < kept.size() && (e & 0xFFFFu) < kept[e >> 16].size())
                    e = (e & 0xFFFF0000u) | uint32_t(kept[e >> 16][e & 0xFFFFu]);
    }
    // Header, store, maps.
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
