// 'gvar' beside a 'glyf' written anew (ttglyfgvar.h).
#include "ttglyfgvar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "sfnt.h"
#include "ttcursor.h"
#include "ttglyf.h"

namespace {

// One glyph record as 'glyf' stores it.
struct Record {
    int16_t contours = 0;         // negative: composite
    std::vector<uint16_t> ends;   // simple: last point of each contour
    std::vector<int32_t> x, y;    // simple: the points
    std::vector<uint8_t> on;      // simple: 1 on-curve
    uint8_t overlap = 0;          // simple: the first flag's overlap bit
    std::string instructions;     // simple
    uint32_t components = 0;      // composite
    bool empty = true;            // no record bytes
    uint32_t points() const { return contours >= 0 ? (ends.empty() ? 0 : ends.back() + 1u) : components; }
};

bool readRecord(const uint8_t *b, uint32_t n, Record *r)
{
    *r = Record();
    if (n == 0)
        return true;
    r->empty = false;
    TTCursor c(b, n);
    r->contours = c.s16();
    c.skip(8);
    if (!c.ok())
        return false;
    if (r->contours < 0) {
        uint16_t flags = 0x20;
        while (flags & 0x20) {
            flags = c.u16();
            c.skip(2 + ((flags & 1) ? 4 : 2) + ((flags & 0x80) ? 8 : (flags & 0x40) ? 4 : (flags & 0x08) ? 2 : 0));
            if (!c.ok() || ++r->components > 0xFFFF)
                return false;
        }
        return true;
    }
    for (int16_t i = 0; i < r->contours; ++i) {
        r->ends.push_back(c.u16());
        if (!c.ok() || (i > 0 && r->ends[i] <= r->ends[i - 1]))
            return false;
    }
    const uint16_t il = c.u16();
    const uint8_t *ins = c.take(il);
    if (!c.ok())
        return false;
    r->instructions.assign(reinterpret_cast<const char *>(ins), il);
    const uint32_t count = r->points();
    std::vector<uint8_t> flags;
    while (flags.size() < count) {
        const uint8_t f = c.u8();
        const uint32_t times = (f & 8) ? 1u + c.u8() : 1u;
        if (!c.ok() || flags.size() + times > count)
            return false;
        flags.insert(flags.end(), times, f);
    }
    r->overlap = count ? flags[0] & 0x40 : 0;
    int32_t v = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t f = flags[i];
        v += (f & 2) ? ((f & 0x10) ? c.u8() : -int32_t(c.u8())) : (f & 0x10) ? 0 : c.s16();
        r->x.push_back(v);
        r->on.push_back(f & 1);
    }
    v = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t f = flags[i];
        v += (f & 4) ? ((f & 0x20) ? c.u8() : -int32_t(c.u8())) : (f & 0x20) ? 0 : c.s16();
        r->y.push_back(v);
    }
    return c.ok();
}

void put16(std::string &s, uint32_t v)
{
    s.push_back(char(v >> 8 & 0xFF));
    s.push_back(char(v & 0xFF));
}

// A simple glyph's record (its box from its points), padded to 4 bytes;
// empty when a coordinate does not fit.
std::string writeRecord(const Record &r)
{
    std::string s;
    const size_t n = r.x.size();
    int32_t box[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        if (std::abs(r.x[i]) > 32767 || std::abs(r.y[i]) > 32767)
            return std::string();
        if (i == 0 || r.x[i] < box[0])
            box[0] = r.x[i];
        if (i == 0 || r.y[i] < box[1])
            box[1] = r.y[i];
        if (i == 0 || r.x[i] > box[2])
            box[2] = r.x[i];
        if (i == 0 || r.y[i] > box[3])
            box[3] = r.y[i];
    }
    put16(s, uint16_t(r.contours));
    for (int32_t v : box)
        put16(s, uint16_t(int16_t(v)));
    for (uint16_t e : r.ends)
        put16(s, e);
    put16(s, uint16_t(r.instructions.size()));
    s += r.instructions;
    std::string flags, xs, ys;
    // A coordinate's step: no bytes when 0, one with its sign in the flag
    // when short, else two; the flag bits it sets.
    auto step = [](int32_t d, uint8_t shortBit, uint8_t sameBit, std::string &out) -> uint8_t {
        if (d == 0)
            return sameBit;
        if (std::abs(d) < 256) {
            out.push_back(char(std::abs(d)));
            return uint8_t(shortBit | (d > 0 ? sameBit : 0));
        }
        put16(out, uint16_t(int16_t(d)));
        return 0;
    };
    for (size_t i = 0; i < n; ++i) {
        uint8_t f = uint8_t((r.on[i] ? 1 : 0) | (i == 0 ? r.overlap : 0));
        f |= step(r.x[i] - (i ? r.x[i - 1] : 0), 0x02, 0x10, xs);
        f |= step(r.y[i] - (i ? r.y[i - 1] : 0), 0x04, 0x20, ys);
        flags.push_back(char(f));
    }
    s += flags + xs + ys;
    while (s.size() & 3)
        s.push_back('\0');
    return s;
}

// Offset i of 'loca' (i within it).
uint32_t locaAt(const TTGlyfBytes &f, uint32_t i)
{
    const uint8_t *p = f.loca + i * (f.locaFormat ? 4 : 2);
    return f.locaFormat ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                        : 2u * (uint32_t(p[0]) << 8 | p[1]);
}

// The record bytes of glyph g; false when 'loca' does not reach them.
bool recordOf(const TTGlyfBytes &f, uint32_t g, const uint8_t **b, uint32_t *n)
{
    const uint32_t step = f.locaFormat ? 4 : 2;
    if (!f.loca || uint64_t(g + 2) * step > f.locaLength)
        return false;
    const uint32_t a = locaAt(f, g), z = locaAt(f, g + 1);
    if (a > z || z > f.glyfLength)
        return false;
    *b = f.glyf + a;
    *n = z - a;
    return true;
}

uint32_t glyphsOf(const TTGlyfBytes &f)
{
    const uint32_t step = f.locaFormat ? 4 : 2;
    return f.locaLength >= step ? f.locaLength / step - 1 : 0;
}

// A contour with its implied on-curve points made explicit: the doubled
// coordinates (an implied point lies on a half unit), on-curve, and the
// stored point (-1 for an implied one).
struct Explicit {
    int64_t x2, y2;
    bool on;
    int32_t stored;
};

std::vector<Explicit> explicitContour(const Record &r, uint32_t first, uint32_t last)
{
    std::vector<Explicit> e;
    const uint32_t n = last - first + 1;
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t i = first + k, j = first + (k + 1) % n;
        e.push_back({2 * int64_t(r.x[i]), 2 * int64_t(r.y[i]), r.on[i] != 0, int32_t(i)});
        if (!r.on[i] && !r.on[j])
            e.push_back({int64_t(r.x[i]) + r.x[j], int64_t(r.y[i]) + r.y[j], true, -1});
    }
    return e;
}

// The point at e[k] is the midpoint of its neighbours (within half a unit).
bool midpoint(const std::vector<Explicit> &e, size_t k)
{
    const size_t m = e.size();
    const Explicit &a = e[(k + m - 1) % m], &b = e[(k + 1) % m];
    return !a.on && !b.on && std::llabs(2 * e[k].x2 - a.x2 - b.x2) <= 2 && std::llabs(2 * e[k].y2 - a.y2 - b.y2) <= 2;
}

int32_t half(int64_t v2) { return int32_t(v2 >= 0 ? (v2 + 1) / 2 : -((-v2 + 1) / 2)); }

// The stored points of `before` moved where `after` has them, when after
// is before with points moved only: the same contours, and, with the
// implied on-curve points of both made explicit, the same points in the
// same cyclic order (an on-curve midpoint either may leave implied). False
// otherwise.
bool keepStored(const Record &before, const Record &after, Record *kept)
{
    if (before.contours <= 0 || after.contours != before.contours)
        return false;
    *kept = before;
    for (int16_t c = 0; c < before.contours; ++c) {
        const uint32_t bf = c ? before.ends[c - 1] + 1u : 0, af = c ? after.ends[c - 1] + 1u : 0;
        const std::vector<Explicit> o = explicitContour(before, bf, before.ends[c]),
                                    a = explicitContour(after, af, after.ends[c]);
        const size_t m = o.size();
        if (a.size() != m)
            return false;
        // The rotation of the edited contour onto the stored one: the same
        // on-curve pattern, the least distance.
        long best = -1;
        long double bestDistance = 0;
        for (size_t r = 0; r < m; ++r) {
            bool same = true;
            long double d = 0;
            for (size_t k = 0; k < m && same; ++k) {
                const Explicit &p = o[k], &q = a[(k + r) % m];
                same = p.on == q.on;
                d += (long double)(p.x2 - q.x2) * (p.x2 - q.x2) + (long double)(p.y2 - q.y2) * (p.y2 - q.y2);
            }
            if (same && (best < 0 || d < bestDistance)) {
                best = long(r);
                bestDistance = d;
            }
        }
        if (best < 0)
            return false;
        for (size_t k = 0; k < m; ++k) {
            const Explicit &q = a[(k + size_t(best)) % m];
            if (o[k].stored >= 0) {
                kept->x[size_t(o[k].stored)] = half(q.x2);
                kept->y[size_t(o[k].stored)] = half(q.y2);
            } else if (q.stored >= 0 && !midpoint(a, (k + size_t(best)) % m)) {
                // An implied point moved off its neighbours' middle: a
                // point the stored contour does not have.
                return false;
            }
        }
    }
    // The instructions address the stored points where the new ones do not.
    if (!after.instructions.empty() && after.points() != before.points())
        kept->instructions = before.instructions;
    else
        kept->instructions = after.instructions;
    kept->overlap = after.overlap;
    return true;
}

bool sameStructure(const Record &a, const Record &b)
{
    if (a.empty != b.empty || a.contours != b.contours)
        return false;
    if (a.contours < 0)
        return a.components == b.components;
    return a.ends == b.ends && a.on == b.on;
}

// The header and glyph data of a 'gvar' table.
struct Gvar {
    uint16_t axes = 0, sharedTuples = 0, glyphs = 0, flags = 0;
    uint32_t sharedOffset = 0, dataOffset = 0;
    std::vector<uint32_t> offsets; // glyphs + 1, relative to the data array
};

bool readGvar(const uint8_t *b, uint32_t n, Gvar *g)
{
    TTCursor c(b, n);
    const uint16_t major = c.u16();
    c.skip(2);
    g->axes = c.u16();
    g->sharedTuples = c.u16();
    g->sharedOffset = c.u32();
    g->glyphs = c.u16();
    g->flags = c.u16();
    g->dataOffset = c.u32();
    if (!c.ok() || major != 1 || !c.fits(g->glyphs + 1u, (g->flags & 1) ? 4 : 2))
        return false;
    for (uint32_t i = 0; i <= g->glyphs; ++i) {
        g->offsets.push_back((g->flags & 1) ? c.u32() : 2u * c.u16());
        if (i && g->offsets[i] < g->offsets[i - 1])
            return false;
    }
    return c.ok() && g->dataOffset <= n && g->offsets.back() <= n - g->dataOffset &&
           uint64_t(g->sharedOffset) + 2ull * g->axes * g->sharedTuples <= n;
}

// Packed point numbers at c: all (empty, *all true) or the listed ones.
bool readPoints(TTCursor &c, std::vector<uint32_t> *points, bool *all)
{
    points->clear();
    uint32_t count = c.u8();
    if (count & 0x80)
        count = (count & 0x7F) << 8 | c.u8();
    *all = count == 0;
    uint32_t p = 0;
    while (points->size() < count && c.ok()) {
        const uint8_t control = c.u8();
        const uint32_t run = (control & 0x7Fu) + 1;
        for (uint32_t k = 0; k < run && points->size() < count && c.ok(); ++k) {
            p += (control & 0x80) ? c.u16() : c.u8();
            points->push_back(p);
        }
    }
    return c.ok();
}

// Skips count packed deltas at c; false when they are not there.
bool skipDeltas(TTCursor &c, uint32_t count)
{
    uint32_t done = 0;
    while (done < count) {
        const uint8_t control = c.u8();
        const uint32_t run = (control & 0x3Fu) + 1;
        if (!c.ok() || done + run > count)
            return false;
        const uint32_t size = (control & 0xC0) == 0xC0 ? 4 : (control & 0x80) ? 0 : (control & 0x40) ? 2 : 1;
        if (!c.skip(uint64_t(run) * size))
            return false;
        done += run;
    }
    return true;
}

// Why the variation data of one glyph of points points (and four phantom
// points) does not hold together; empty when it does.
std::string glyphDataFault(const uint8_t *b, uint32_t n, uint16_t axes, uint32_t points)
{
    TTCursor c(b, n);
    const uint16_t tuples = c.u16(), dataOffset = c.u16();
    if (!c.ok())
        return "its variation data is cut short";
    TTCursor data = c.sub(dataOffset);
    std::vector<uint32_t> shared, own;
    bool sharedAll = true;
    if ((tuples & 0x8000) && !readPoints(data, &shared, &sharedAll))
        return "its shared point numbers are cut short";
    for (uint16_t t = 0; t < (tuples & 0x0FFF); ++t) {
        const uint16_t size = c.u16(), index = c.u16();
        c.skip((index & 0x8000) ? 2u * axes : 0);
        c.skip((index & 0x4000) ? 4u * axes : 0);
        if (!c.ok())
            return "its tuple headers are cut short";
        TTCursor chunk = data.sub(data.pos, size);
        data.skip(size);
        if (!chunk.ok() || !data.ok())
            return "its variation data is cut short";
        bool all = sharedAll;
        const std::vector<uint32_t> *names = &shared;
        if (index & 0x2000) {
            if (!readPoints(chunk, &own, &all))
                return "its point numbers are cut short";
            names = &own;
        }
        for (uint32_t p : *names)
            if (p >= points + 4)
                return "it names point " + std::to_string(p) + " of a glyph of " + std::to_string(points) + " points";
        const uint32_t count = all ? points + 4 : uint32_t(names->size());
        if (!skipDeltas(chunk, count) || !skipDeltas(chunk, count))
            return "it holds too few deltas for a glyph of " + std::to_string(points) + " points";
        if (chunk.remaining())
            return "it holds more deltas than a glyph of " + std::to_string(points) + " points has";
    }
    return std::string();
}

std::string locaOf(const std::vector<uint32_t> &at, int16_t format)
{
    std::string s;
    for (uint32_t v : at) {
        if (format) {
            put16(s, v >> 16);
            put16(s, v & 0xFFFF);
        } else {
            put16(s, v / 2);
        }
    }
    return s;
}

// A 'gvar' of from.size() glyphs, glyph i with the variation data of glyph
// from[i] of g (read from gvar; none where from[i] is -1): the header, long
// offsets, the shared tuples, the glyphs' data.
std::string writeGvar(const Gvar &g, const uint8_t *gvar, const std::vector<int32_t> &from)
{
    const uint32_t count = uint32_t(from.size());
    const uint32_t shared = 20 + 4 * (count + 1), sharedSize = 2u * g.axes * g.sharedTuples;
    const uint32_t data = (shared + sharedSize + 3) & ~3u;
    std::string t;
    put16(t, 1);
    put16(t, 0);
    put16(t, g.axes);
    put16(t, g.sharedTuples);
    put16(t, shared >> 16);
    put16(t, shared & 0xFFFF);
    put16(t, count);
    put16(t, 1);
    put16(t, data >> 16);
    put16(t, data & 0xFFFF);
    std::string body;
    std::vector<uint32_t> at{0};
    for (int32_t f : from) {
        if (f >= 0 && uint32_t(f) < g.glyphs)
            body.append(reinterpret_cast<const char *>(gvar) + g.dataOffset + g.offsets[size_t(f)],
                        g.offsets[size_t(f) + 1] - g.offsets[size_t(f)]);
        at.push_back(uint32_t(body.size()));
    }
    for (uint32_t v : at) {
        put16(t, v >> 16);
        put16(t, v & 0xFFFF);
    }
    t.append(reinterpret_cast<const char *>(gvar) + g.sharedOffset, sharedSize);
    t.resize(data, '\0');
    t += body;
    while (t.size() & 3)
        t.push_back('\0');
    return t;
}

} // namespace

int16_t ttGvarFollowGlyf(const TTGlyfBytes &before, const TTGlyfBytes &after, const uint8_t *gvar, uint32_t gvarLength,
                         TTGvarFollow *out, const int32_t *origin)
{
    *out = TTGvarFollow();
    Gvar g;
    if (!gvar || !readGvar(gvar, gvarLength, &g))
        return TT_SYNTAX_ERR;
    const uint32_t oldCount = glyphsOf(before), newCount = glyphsOf(after);
    std::vector<std::string> records(newCount);
    std::vector<bool> dropped(g.glyphs, false);
    bool rewritten = false;
    for (uint32_t i = 0; i < newCount; ++i) {
        const uint8_t *nb = nullptr, *ob = nullptr;
        uint32_t nn = 0, on = 0;
        if (!recordOf(after, i, &nb, &nn))
            return TT_SYNTAX_ERR;
        records[i].assign(reinterpret_cast<const char *>(nb), nn);
        const int32_t was = origin ? origin[i] : int32_t(i);
        if (was < 0 || uint32_t(was) >= oldCount || i >= g.glyphs) {
            if (i >= g.glyphs)
                out->added.push_back(i);
            continue;
        }
        const bool varied = g.offsets[i + 1] > g.offsets[i];
        if (!varied || !recordOf(before, uint32_t(was), &ob, &on) || (on == nn && std::memcmp(ob, nb, nn) == 0))
            continue;
        Record o, a, k;
        if (!readRecord(ob, on, &o) || !readRecord(nb, nn, &a))
            return TT_SYNTAX_ERR;
        if (sameStructure(o, a))
            continue;
        if (keepStored(o, a, &k)) {
            const std::string r = writeRecord(k);
            if (!r.empty()) {
                records[i] = r;
                rewritten = true;
                out->kept.push_back(i);
                continue;
            }
        }
        dropped[i] = true;
        out->removed.push_back(i);
    }
    if (rewritten) {
        std::vector<uint32_t> at{0};
        for (const std::string &r : records) {
            out->glyf += r;
            if (out->glyf.size() & 1)
                out->glyf.push_back('\0');
            at.push_back(uint32_t(out->glyf.size()));
        }
        const int16_t format = after.locaFormat || out->glyf.size() > 0x1FFFE ? 1 : 0;
        out->loca = locaOf(at, format);
        out->locaFormat = format;
        out->glyfChanged = true;
    }
    if (!out->removed.empty() || newCount != g.glyphs) {
        std::vector<int32_t> from(newCount, -1);
        for (uint32_t i = 0; i < newCount && i < g.glyphs; ++i)
            from[i] = dropped[i] ? -1 : int32_t(i);
        out->gvar = writeGvar(g, gvar, from);
        out->gvarChanged = true;
    }
    return 0;
}

std::string ttGvarCheck(const TTGlyfBytes &font, uint32_t glyphCount, const uint8_t *gvar, uint32_t gvarLength)
{
    Gvar g;
    if (!gvar || !readGvar(gvar, gvarLength, &g))
        return "'gvar' does not read";
    if (g.glyphs != glyphCount)
        return "'gvar' holds " + std::to_string(g.glyphs) + " glyphs, the font " + std::to_string(glyphCount);
    for (uint32_t i = 0; i < g.glyphs; ++i) {
        if (g.offsets[i + 1] == g.offsets[i])
            continue;
        const uint8_t *b = nullptr;
        uint32_t n = 0;
        Record r;
        if (!recordOf(font, i, &b, &n) || !readRecord(b, n, &r))
            return "glyph " + std::to_string(i) + " does not read in 'glyf'";
        const std::string why = glyphDataFault(gvar + g.dataOffset + g.offsets[i], g.offsets[i + 1] - g.offsets[i],
                                               g.axes, r.points());
        if (!why.empty())
            return "the variation data of glyph " + std::to_string(i) + ": " + why;
    }
    return std::string();
}

int16_t ttGvarReorder(const uint8_t *gvar, uint32_t gvarLength, const int32_t *from, uint32_t count, std::string *out)
{
    out->clear();
    Gvar g;
    if (!gvar || !readGvar(gvar, gvarLength, &g) || count > 0xFFFF || (count && !from))
        return TT_SYNTAX_ERR;
    *out = writeGvar(g, gvar, std::vector<int32_t>(from, from + count));
    return 0;
}

TTGlyfMaxima ttGlyfMaxima(const TTGlyfBytes &font)
{
    TTGlyfMaxima m;
    const uint32_t count = glyphsOf(font);
    if (!font.glyf || !font.loca || !count)
        return m;
    std::vector<uint32_t> at(count + 1);
    for (uint32_t i = 0; i <= count; ++i)
        at[i] = locaAt(font, i);
    // Whether a glyph's record, or one its components reach, is one the
    // glyph reader refuses: 0 not seen, 1 on the path, 2 reads, 3 refused
    // (a cycle and what lies deeper are not followed, as the counts do not).
    // Asked only of a glyph that would raise a maximum: few records decoded.
    std::vector<uint8_t> state(count, 0);
    std::function<bool(uint32_t, int)> refused = [&](uint32_t g, int depth) {
        if (state[g] >= 2)
            return state[g] == 3;
        if (state[g] == 1 || depth > TTGLYF_MAX_DEPTH)
            return false;
        uint32_t len = 0;
        const uint8_t *r = SfntGetExtGlyphByGid(font.glyf, font.glyfLength, at.data(), count + 1, g, &len);
        SfntGlyph glyph;
        bool bad = r && ttglyfInit(&glyph, r, len) != 0;
        if (r && !bad)
            ttglyfExit(&glyph);
        state[g] = 1;
        if (!bad && r && SfntGetExtGlyphNumberOfContours(r, len) < 0)
            for (const uint8_t *p = SfntGetExtGlyphPartPtr(r, len, 0); p && !bad;
                 p = SfntGetExtGlyphNextPart(r, len, p))
                bad = SfntGetExtGlyphPartGID(p) < count && refused(SfntGetExtGlyphPartGID(p), depth + 1);
        state[g] = bad ? 3 : 2;
        return bad;
    };
    for (uint32_t g = 0; g < count; ++g) {
        SfntGlyphStat st = {};
        const uint8_t *r = SfntGetExtGlyphStatInfo(font.glyf, font.glyfLength, at.data(), count + 1, g, nullptr, &st);
        if (!r)
            continue;
        const uint32_t points = uint32_t(std::max(0, st.numPoints)), contours = uint32_t(std::max(0, st.numContours));
        const bool composite = SfntGetExtGlyphNumberOfContours(r, at[g + 1] - at[g]) < 0;
        uint32_t &maxPoints = composite ? m.compositePoints : m.points;
        uint32_t &maxContours = composite ? m.compositeContours : m.contours;
        if (points <= maxPoints && contours <= maxContours)
            continue;
        if (refused(g, 0)) {
            if (m.unread++ == 0)
                m.firstUnread = int32_t(g);
            continue;
        }
        maxPoints = std::max(maxPoints, points);
        maxContours = std::max(maxContours, contours);
    }
    return m;
}
