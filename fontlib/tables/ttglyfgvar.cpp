// 'gvar' beside a 'glyf' written anew (ttglyfgvar.h).
#include "ttglyfgvar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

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
// from[i] of g (read from gvar; none where from[i] is -1), or replace[i]
// where that is given: the header, long offsets, the shared tuples, the
// glyphs' data.
std::string writeGvar(const Gvar &g, const uint8_t *gvar, const std::vector<int32_t> &from,
                      const std::vector<const std::string *> *replace = nullptr)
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
    for (size_t i = 0; i < from.size(); ++i) {
        const int32_t f = from[i];
        if (replace && (*replace)[i])
            body += *(*replace)[i];
        else if (f >= 0 && uint32_t(f) < g.glyphs)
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

// ---- the variation data of one glyph

// One tuple of a glyph's variation data, with a delta for every point of
// the glyph and its four phantom points (0 where it names none).
struct Tuple {
    uint16_t index = 0;                // the tuple index word (its flags, the shared tuple)
    std::vector<uint16_t> peak, inter; // an embedded peak; an intermediate region's start then end
    std::vector<uint8_t> touched;      // 1 where the tuple names the point
    std::vector<int32_t> dx, dy;
};

// count packed deltas at c.
bool readDeltas(TTCursor &c, uint32_t count, std::vector<int32_t> *out)
{
    out->clear();
    while (out->size() < count) {
        const uint8_t control = c.u8();
        const uint32_t run = (control & 0x3Fu) + 1;
        if (!c.ok() || out->size() + run > count)
            return false;
        for (uint32_t k = 0; k < run; ++k) {
            switch (control & 0xC0) {
            case 0x80:
                out->push_back(0);
                break;
            case 0x40:
                out->push_back(int16_t(c.u16()));
                break;
            case 0xC0:
                out->push_back(int32_t(c.u32()));
                break;
            default:
                out->push_back(int8_t(c.u8()));
                break;
            }
        }
        if (!c.ok())
            return false;
    }
    return true;
}

// The tuples of one glyph's data (n bytes at b) for a glyph of points
// points; false when it does not read or names a point the glyph lacks.
bool readTuples(const uint8_t *b, uint32_t n, uint16_t axes, uint32_t points, std::vector<Tuple> *out)
{
    out->clear();
    if (n == 0)
        return true;
    const uint32_t all = points + 4;
    TTCursor c(b, n);
    const uint16_t count = c.u16(), dataOffset = c.u16();
    if (!c.ok())
        return false;
    TTCursor data = c.sub(dataOffset);
    std::vector<uint32_t> shared, own;
    bool sharedAll = true;
    if ((count & 0x8000) && !readPoints(data, &shared, &sharedAll))
        return false;
    for (uint16_t t = 0; t < (count & 0x0FFF); ++t) {
        Tuple tu;
        const uint16_t size = c.u16();
        tu.index = c.u16();
        for (uint16_t a = 0; (tu.index & 0x8000) && a < axes; ++a)
            tu.peak.push_back(c.u16());
        for (uint32_t a = 0; (tu.index & 0x4000) && a < 2u * axes; ++a)
            tu.inter.push_back(c.u16());
        if (!c.ok())
            return false;
        TTCursor chunk = data.sub(data.pos, size);
        data.skip(size);
        if (!chunk.ok() || !data.ok())
            return false;
        bool every = sharedAll;
        const std::vector<uint32_t> *names = &shared;
        if (tu.index & 0x2000) {
            if (!readPoints(chunk, &own, &every))
                return false;
            names = &own;
        }
        const uint32_t k = every ? all : uint32_t(names->size());
        std::vector<int32_t> xs, ys;
        if (!readDeltas(chunk, k, &xs) || !readDeltas(chunk, k, &ys))
            return false;
        tu.touched.assign(all, every ? 1 : 0);
        tu.dx.assign(all, 0);
        tu.dy.assign(all, 0);
        for (uint32_t i = 0; i < k; ++i) {
            const uint32_t p = every ? i : (*names)[i];
            if (p >= all)
                return false;
            tu.touched[p] = 1;
            tu.dx[p] = xs[i];
            tu.dy[p] = ys[i];
        }
        out->push_back(std::move(tu));
    }
    return true;
}

void putPoints(std::string &s, const std::vector<uint32_t> &points)
{
    const size_t n = points.size();
    if (n < 0x80) {
        s.push_back(char(n));
    } else {
        s.push_back(char(0x80 | (n >> 8)));
        s.push_back(char(n & 0xFF));
    }
    uint32_t last = 0;
    for (size_t i = 0; i < n;) {
        const size_t run = std::min<size_t>(128, n - i);
        bool words = false;
        for (size_t k = 0, prev = last; k < run; prev = points[i + k], ++k)
            words = words || points[i + k] - prev > 0xFF;
        s.push_back(char((words ? 0x80 : 0) | (run - 1)));
        for (size_t k = 0; k < run; ++k) {
            const uint32_t step = points[i + k] - last;
            if (words)
                put16(s, step);
            else
                s.push_back(char(step));
            last = points[i + k];
        }
        i += run;
    }
}

// Packed deltas: runs of zeros, of bytes and of words, 64 at most each.
void putDeltas(std::string &s, const std::vector<int32_t> &d)
{
    auto fitsByte = [](int32_t v) { return v >= -128 && v <= 127; };
    for (size_t i = 0; i < d.size();) {
        size_t run = 1;
        if (d[i] == 0) {
            while (run < 64 && i + run < d.size() && d[i + run] == 0)
                ++run;
            s.push_back(char(0x80 | (run - 1)));
        } else if (fitsByte(d[i])) {
            while (run < 64 && i + run < d.size() && d[i + run] != 0 && fitsByte(d[i + run]))
                ++run;
            s.push_back(char(run - 1));
            for (size_t k = 0; k < run; ++k)
                s.push_back(char(int8_t(d[i + k])));
        } else {
            while (run < 64 && i + run < d.size() && !fitsByte(d[i + run]))
                ++run;
            s.push_back(char(0x40 | (run - 1)));
            for (size_t k = 0; k < run; ++k)
                put16(s, uint16_t(int16_t(d[i + k])));
        }
        i += run;
    }
}

// A glyph's variation data of the tuples (each with private point
// numbers); empty for none, and when a delta or the points named do not
// fit (*fits false).
std::string writeTuples(const std::vector<Tuple> &tuples, bool *fits)
{
    *fits = true;
    if (tuples.empty())
        return std::string();
    if (tuples.size() > 0x0FFF) {
        *fits = false;
        return std::string();
    }
    std::string head, body;
    put16(head, 0);
    put16(head, 0);
    uint32_t written = 0;
    for (const Tuple &t : tuples) {
        std::string chunk;
        std::vector<uint32_t> named;
        std::vector<int32_t> xs, ys;
        for (size_t p = 0; p < t.touched.size(); ++p)
            if (t.touched[p]) {
                named.push_back(uint32_t(p));
                xs.push_back(t.dx[p]);
                ys.push_back(t.dy[p]);
                if (t.dx[p] < -32768 || t.dx[p] > 32767 || t.dy[p] < -32768 || t.dy[p] > 32767)
                    *fits = false;
            }
        // A tuple that names no point moves none (and a point count of 0
        // would name them all).
        if (named.empty())
            continue;
        ++written;
        if (named.size() == t.touched.size())
            chunk.push_back('\0');
        else if (named.size() <= 0x7FFF)
            putPoints(chunk, named);
        else
            *fits = false;
        putDeltas(chunk, xs);
        putDeltas(chunk, ys);
        if (chunk.size() > 0xFFFF)
            *fits = false;
        put16(head, uint32_t(chunk.size()));
        put16(head, (t.index & 0xC000) | 0x2000 | ((t.index & 0x8000) ? 0 : (t.index & 0x0FFF)));
        for (uint16_t v : t.peak)
            put16(head, v);
        for (uint16_t v : t.inter)
            put16(head, v);
        body += chunk;
    }
    if (head.size() > 0xFFFF)
        *fits = false;
    head[0] = char(written >> 8 & 0xFF);
    head[1] = char(written & 0xFF);
    head[2] = char(head.size() >> 8 & 0xFF);
    head[3] = char(head.size() & 0xFF);
    if (!*fits || !written)
        return std::string();
    return head + body;
}

int32_t otRound(double v) { return int32_t(std::floor(v + 0.5)); }

// A doubled coordinate as a whole one, a half rounded up.
int32_t halfOf(int64_t v2) { return int32_t(v2 >= -1 ? (v2 + 1) / 2 : -((-v2) / 2)); }

// The deltas of every point of a simple glyph in one tuple: those it names,
// and those it leaves untouched as a renderer infers them within their
// contour, from the nearest named points before and after by the default
// coordinates (coordinates c, deltas d of one direction).
std::vector<double> inferred(const Record &r, const std::vector<uint8_t> &touched, const std::vector<int32_t> &c,
                             const std::vector<int32_t> &d)
{
    const size_t n = r.x.size();
    std::vector<double> out(n, 0.0);
    uint32_t first = 0;
    for (uint16_t last : r.ends) {
        std::vector<uint32_t> named;
        for (uint32_t i = first; i <= last; ++i)
            if (touched[i])
                named.push_back(i);
        if (named.size() == 1) {
            for (uint32_t i = first; i <= last; ++i)
                out[i] = d[named[0]];
        } else if (named.size() > 1) {
            const uint32_t m = last - first + 1;
            for (size_t k = 0; k < named.size(); ++k) {
                const uint32_t a = named[k], b = named[(k + 1) % named.size()];
                out[a] = d[a];
                // The untouched points after a up to b, around the contour.
                for (uint32_t i = first + (a - first + 1) % m; i != b; i = first + (i - first + 1) % m) {
                    int64_t x1 = c[a], x2 = c[b];
                    double d1 = d[a], d2 = d[b];
                    if (x1 == x2) {
                        out[i] = d1 == d2 ? d1 : 0.0;
                        continue;
                    }
                    if (x1 > x2) {
                        std::swap(x1, x2);
                        std::swap(d1, d2);
                    }
                    const int64_t x = c[i];
                    out[i] = x <= x1 ? d1 : x >= x2 ? d2 : d1 + double(x - x1) * (d2 - d1) / double(x2 - x1);
                }
            }
        }
        first = last + 1u;
    }
    return out;
}

// ---- matching a glyph's points with its stored ones

// A point of a contour with its implied on-curve points made explicit: the
// doubled coordinates (an implied point lies on a half unit), on-curve,
// and the stored point, or for an implied one the two stored off-curve
// points it lies between.
struct EPoint {
    int64_t x2, y2;
    bool on;
    int32_t stored, a, b;
};
using EContour = std::vector<EPoint>;

std::vector<EContour> explicitForm(const Record &r)
{
    std::vector<EContour> out;
    uint32_t first = 0;
    for (uint16_t last : r.ends) {
        EContour e;
        const uint32_t n = last - first + 1u;
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t i = first + k, j = first + (k + 1) % n;
            e.push_back({2 * int64_t(r.x[i]), 2 * int64_t(r.y[i]), r.on[i] != 0, int32_t(i), -1, -1});
            if (!r.on[i] && !r.on[j])
                e.push_back({int64_t(r.x[i]) + r.x[j], int64_t(r.y[i]) + r.y[j], true, -1, int32_t(i), int32_t(j)});
        }
        out.push_back(std::move(e));
        first = last + 1u;
    }
    return out;
}

// Point k of a contour of m points paired with point at(k) of another: the
// other contour from rot on, forward or backward.
struct Pairing {
    int32_t d = -1;
    size_t rot = 0;
    bool rev = false;
    size_t at(size_t k, size_t m) const { return rev ? (rot + m - k % m) % m : (rot + k) % m; }
};

// The squared distances of a's points from b's under a pairing, -1 where
// an on-curve point meets an off-curve one or the sum passes limit.
long double pairingCost(const EContour &a, const EContour &b, const Pairing &p, long double limit)
{
    const size_t m = a.size();
    long double sum = 0;
    for (size_t k = 0; k < m; ++k) {
        const EPoint &u = a[k], &v = b[p.at(k, m)];
        if (u.on != v.on)
            return -1;
        sum += (long double)(u.x2 - v.x2) * (u.x2 - v.x2) + (long double)(u.y2 - v.y2) * (u.y2 - v.y2);
        if (limit >= 0 && sum > limit)
            return -1;
    }
    return sum;
}

// The least-cost pairing of a with b (the first of equal ones: rot 0
// forward first); false when the contours differ in size or no rotation
// gives the same on-curve pattern.
bool bestPairing(const EContour &a, const EContour &b, Pairing *best, long double *cost)
{
    const size_t m = a.size();
    if (m != b.size() || m == 0)
        return m == b.size() && m == 0 && ((*cost = 0), (*best = Pairing()), true);
    bool found = false;
    for (int rev = 0; rev < 2; ++rev)
        for (size_t rot = 0; rot < m; ++rot) {
            Pairing p;
            p.rot = rot;
            p.rev = rev != 0;
            const long double c = pairingCost(a, b, p, found ? *cost : -1);
            if (c >= 0 && (!found || c < *cost)) {
                *best = p;
                *cost = c;
                found = true;
                if (c == 0)
                    return true;
            }
        }
    return found;
}

// Pairs every contour of n with one of c: the contours of n that are
// contours of c (rotated or reversed, every point where it was) first,
// then, where the store says the points were only moved (!permuted), each
// contour with the one of its place in its order; else by the least
// distances. False when a contour finds none.
bool pairContours(const std::vector<EContour> &n, const std::vector<EContour> &c, bool permuted,
                  std::vector<Pairing> *pairs)
{
    const size_t count = n.size();
    pairs->assign(count, Pairing());
    if (c.size() != count)
        return false;
    if (!permuted) {
        for (size_t i = 0; i < count; ++i) {
            Pairing p;
            p.d = int32_t(i);
            if (n[i].size() != c[i].size() || pairingCost(n[i], c[i], p, -1) < 0)
                return false;
            (*pairs)[i] = p;
        }
        return true;
    }
    std::vector<bool> used(count, false);
    // Exact matches, the contour of the same place first.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < count; ++i)
            for (size_t j = 0; j < count && (*pairs)[i].d < 0; ++j) {
                if ((pass == 0) != (i == j) || used[j] || n[i].size() != c[j].size())
                    continue;
                Pairing p;
                long double cost = 0;
                if (bestPairing(n[i], c[j], &p, &cost) && cost == 0) {
                    p.d = int32_t(j);
                    (*pairs)[i] = p;
                    used[j] = true;
                }
            }
    // The rest by the least distances, the same place first among equal ones.
    struct Candidate {
        long double cost;
        size_t i, j;
        Pairing p;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j < count && (*pairs)[i].d < 0; ++j) {
            Pairing p;
            long double cost = 0;
            if (!used[j] && bestPairing(n[i], c[j], &p, &cost))
                candidates.push_back({cost, i, j, p});
        }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &x, const Candidate &y) {
        if (x.cost != y.cost)
            return x.cost < y.cost;
        return (x.i == x.j) > (y.i == y.j);
    });
    for (const Candidate &k : candidates)
        if ((*pairs)[k.i].d < 0 && !used[k.j]) {
            (*pairs)[k.i] = k.p;
            (*pairs)[k.i].d = int32_t(k.j);
            used[k.j] = true;
        }
    for (const Pairing &p : *pairs)
        if (p.d < 0)
            return false;
    return true;
}

// Where each contour of the store's own writing of the stored glyph (c)
// starts in the stored one (o): the rotation that puts every point of c on
// the stored point of its place, the whole glyph moved alike (an editor
// places a glyph by its side bearing, whatever its stored box says); false
// where a contour has none.
bool sourceRotations(const std::vector<EContour> &c, const std::vector<EContour> &o, std::vector<size_t> *rot)
{
    rot->clear();
    if (c.size() != o.size())
        return false;
    bool shifted = false;
    int64_t sx = 0, sy = 0;
    for (size_t d = 0; d < c.size(); ++d) {
        const size_t m = o[d].size();
        if (c[d].size() != m)
            return false;
        bool found = m == 0;
        for (size_t r = 0; r < m && !found; ++r) {
            // The shift of the glyph, from the contour's first (stored)
            // point, or as the contours before found it.
            const int64_t dx = shifted ? sx : c[d][r].x2 - o[d][0].x2, dy = shifted ? sy : c[d][r].y2 - o[d][0].y2;
            // The store writes an implied point it keeps (a contour's
            // start, say) at the whole unit beside its half-unit place.
            found = true;
            for (size_t k = 0; k < m && found; ++k) {
                const EPoint &u = o[d][k], &v = c[d][(r + k) % m];
                const int64_t slack = u.stored < 0 ? 1 : 0;
                found = u.on == v.on && std::llabs(u.x2 + dx - v.x2) <= slack && std::llabs(u.y2 + dy - v.y2) <= slack;
            }
            if (found) {
                rot->push_back(r);
                shifted = true;
                sx = dx;
                sy = dy;
            }
        }
        if (m == 0)
            rot->push_back(0);
        if (!found)
            return false;
    }
    return true;
}

// One point of the glyph as written: where it lies, on-curve, and the
// point of the stored glyph it is (stored >= 0) or the implied point
// between stored a and b.
struct OutPoint {
    int32_t x, y;
    bool on;
    int32_t stored, a, b;
};

// The glyph as written, a point list a contour, its deltas carried from
// the stored glyph's: for each new contour the stored one it was, each
// point explicit where either glyph has it explicit. Where the store says
// the points were only moved, a contour keeps the stored glyph's start
// point and direction; else the new glyph's. pristine[i]: contour i is a
// stored contour with every point where it was (its tuples keep the
// points they name).
struct Remapped {
    std::vector<std::vector<OutPoint>> contours;
    std::vector<bool> pristine;
};

bool remap(const Record &o, const Record &nw, const Record *src, bool permuted, Remapped *out)
{
    const std::vector<EContour> eo = explicitForm(o), en = explicitForm(nw);
    std::vector<EContour> ec = src ? explicitForm(*src) : eo;
    std::vector<size_t> rot;
    if (!sourceRotations(ec, eo, &rot)) {
        ec = eo;
        sourceRotations(ec, eo, &rot);
    }
    std::vector<Pairing> pairs;
    if (!pairContours(en, ec, permuted, &pairs))
        return false;
    out->contours.clear();
    out->pristine.clear();
    for (size_t i = 0; i < en.size(); ++i) {
        const Pairing &p = pairs[i];
        const size_t d = size_t(p.d), m = en[i].size();
        // New point k is point p.at(k) of c, point (p.at(k) + m - rot[d]) % m
        // of the stored contour.
        std::vector<size_t> storedOf(m), newOf(m);
        for (size_t k = 0; k < m; ++k) {
            storedOf[k] = (p.at(k, m) + m - rot[d]) % m;
            newOf[storedOf[k]] = k;
        }
        const bool kept = !permuted || (d == i && p.rot == 0 && !p.rev);
        std::vector<OutPoint> contour;
        bool pristine = true;
        for (size_t step = 0; step < m; ++step) {
            const size_t k = kept ? newOf[step] : step;
            const EPoint &np = en[i][k], &op = eo[d][storedOf[k]];
            if (op.stored < 0 && np.stored < 0)
                continue;
            if (op.stored < 0 || np.x2 != op.x2 || np.y2 != op.y2)
                pristine = false;
            // A point implied in the new glyph where the stored one has it
            // may lie on a half unit: written at the whole unit.
            contour.push_back({halfOf(np.x2), halfOf(np.y2), np.on, op.stored, op.a, op.b});
        }
        out->contours.push_back(std::move(contour));
        out->pristine.push_back(pristine);
    }
    return true;
}

// The record of a remapped glyph (instructions and overlap flag given).
Record recordOf(const Remapped &m, const std::string &instructions, uint8_t overlap, bool *fits)
{
    Record r;
    r.empty = false;
    uint32_t n = 0;
    for (const std::vector<OutPoint> &c : m.contours) {
        for (const OutPoint &p : c) {
            r.x.push_back(p.x);
            r.y.push_back(p.y);
            r.on.push_back(p.on ? 1 : 0);
        }
        n += uint32_t(c.size());
        if (c.empty() || n > 0xFFFF) {
            *fits = false;
            return r;
        }
        r.ends.push_back(uint16_t(n - 1));
    }
    *fits = m.contours.size() <= 0x7FFF;
    r.contours = int16_t(m.contours.size());
    r.instructions = instructions;
    r.overlap = overlap;
    return r;
}

// The tuples of the stored glyph o carried to the remapped one: every
// point's deltas from its stored point (an implied one's the mean of its
// neighbours'), as named where its contour is pristine, named everywhere
// else; the phantom points' as they were.
std::vector<Tuple> carried(const Record &o, const std::vector<Tuple> &tuples, const Remapped &m)
{
    std::vector<Tuple> out;
    const size_t before = o.x.size();
    for (const Tuple &t : tuples) {
        const std::vector<double> ix = inferred(o, t.touched, o.x, t.dx), iy = inferred(o, t.touched, o.y, t.dy);
        Tuple n;
        n.index = t.index;
        n.peak = t.peak;
        n.inter = t.inter;
        for (size_t c = 0; c < m.contours.size(); ++c)
            for (const OutPoint &p : m.contours[c]) {
                const bool own = p.stored >= 0;
                // An implied point written explicit moves as its
                // neighbours' middle does; where it is written at the
                // whole unit beside its half-unit place, the delta makes up
                // for the half.
                const size_t a = own ? 0 : size_t(p.a), b = own ? 0 : size_t(p.b);
                auto implied = [&](const std::vector<int32_t> &at, const std::vector<double> &d, int32_t written) {
                    const double mid = (at[a] + at[b]) / 2.0, half = std::fabs(mid - written) <= 0.5 ? mid - written : 0;
                    return (d[a] + d[b]) / 2 + half;
                };
                const double dx = own ? ix[size_t(p.stored)] : implied(o.x, ix, p.x);
                const double dy = own ? iy[size_t(p.stored)] : implied(o.y, iy, p.y);
                n.touched.push_back(m.pristine[c] ? t.touched[size_t(p.stored)] : 1);
                n.dx.push_back(n.touched.back() ? otRound(dx) : 0);
                n.dy.push_back(n.touched.back() ? otRound(dy) : 0);
            }
        for (size_t k = 0; k < 4; ++k) {
            n.touched.push_back(t.touched[before + k]);
            n.dx.push_back(t.dx[before + k]);
            n.dy.push_back(t.dy[before + k]);
        }
        out.push_back(std::move(n));
    }
    return out;
}

// The tuples of a glyph whose point data goes: its phantom points' deltas
// only (points the glyph's new point count), tuples that move none left
// out.
std::vector<Tuple> phantomsOnly(const std::vector<Tuple> &tuples, uint32_t before, uint32_t points)
{
    std::vector<Tuple> out;
    for (const Tuple &t : tuples) {
        Tuple n;
        n.index = t.index;
        n.peak = t.peak;
        n.inter = t.inter;
        n.touched.assign(points + 4, 0);
        n.dx.assign(points + 4, 0);
        n.dy.assign(points + 4, 0);
        bool moves = false;
        for (uint32_t k = 0; k < 4; ++k) {
            n.touched[points + k] = t.touched[before + k];
            n.dx[points + k] = t.dx[before + k];
            n.dy[points + k] = t.dy[before + k];
            moves = moves || (t.touched[before + k] && (t.dx[before + k] || t.dy[before + k]));
        }
        if (moves)
            out.push_back(std::move(n));
    }
    return out;
}

// Whether two records hold the same points in the same order.
bool samePoints(const Record &a, const Record &b)
{
    return a.contours == b.contours && a.ends == b.ends && a.x == b.x && a.y == b.y && a.on == b.on;
}

} // namespace

int32_t ttGlyfExplicitPoints(const uint8_t *record, uint32_t length)
{
    Record r;
    if (!readRecord(record, length, &r) || r.contours < 0)
        return -1;
    int32_t n = 0;
    for (const EContour &c : explicitForm(r))
        n += int32_t(c.size());
    return n;
}

uint8_t ttGlyfEditStep(const uint8_t *before, uint32_t beforeLength, const uint8_t *after, uint32_t afterLength)
{
    Record o, a;
    if (!readRecord(before, beforeLength, &o) || !readRecord(after, afterLength, &a) || o.contours < 0 ||
        a.contours < 0)
        return 0;
    const std::vector<EContour> eo = explicitForm(o), ea = explicitForm(a);
    size_t was = 0, now = 0;
    for (const EContour &c : eo)
        was += c.size();
    for (const EContour &c : ea)
        now += c.size();
    if (now != was)
        return now > was ? TT_GVAR_TOLD_ADDED : TT_GVAR_TOLD_REMOVED;
    if (eo.size() != ea.size())
        return TT_GVAR_TOLD_PERMUTED;
    // Each contour's points, sorted, find the old contours it may be.
    auto key = [](const EContour &c) {
        std::vector<std::tuple<int64_t, int64_t, bool>> k;
        for (const EPoint &p : c)
            k.emplace_back(p.x2, p.y2, p.on);
        std::sort(k.begin(), k.end());
        return k;
    };
    std::map<std::vector<std::tuple<int64_t, int64_t, bool>>, std::vector<size_t>> olds;
    for (size_t d = 0; d < eo.size(); ++d)
        olds[key(eo[d])].push_back(d);
    for (size_t c = 0; c < ea.size(); ++c) {
        Pairing same;
        const long double own = ea[c].size() == eo[c].size() ? pairingCost(ea[c], eo[c], same, -1) : -1;
        if (own == 0)
            continue;
        if (own < 0)
            return TT_GVAR_TOLD_PERMUTED;
        // Another old contour holds exactly these points: contours moved.
        const auto k = olds.find(key(ea[c]));
        if (k != olds.end())
            for (size_t d : k->second)
                if (d != c)
                    return TT_GVAR_TOLD_PERMUTED;
        // The contour's own points lie nearer its points in another order.
        const size_t m = ea[c].size();
        for (int rev = 0; rev < 2; ++rev)
            for (size_t rot = 0; rot < m; ++rot) {
                Pairing p;
                p.rot = rot;
                p.rev = rev != 0;
                const long double other = rot || rev ? pairingCost(ea[c], eo[c], p, own) : -1;
                if (other >= 0 && other < own)
                    return TT_GVAR_TOLD_PERMUTED;
            }
    }
    return 0;
}

int32_t ttGlyfVariedPoints(const TTGlyfBytes &font, uint32_t g)
{
    const uint8_t *b = nullptr;
    uint32_t n = 0;
    Record r;
    if (!recordOf(font, g, &b, &n) || !readRecord(b, n, &r))
        return -1;
    return int32_t(r.points());
}

int16_t ttGvarFollowGlyf(const TTGlyfBytes &before, const TTGlyfBytes &after, const uint8_t *gvar, uint32_t gvarLength,
                         TTGvarFollow *out, const int32_t *origin, const TTGvarEdit *edits)
{
    *out = TTGvarFollow();
    Gvar g;
    if (!gvar || !readGvar(gvar, gvarLength, &g))
        return TT_SYNTAX_ERR;
    const uint32_t oldCount = glyphsOf(before), newCount = glyphsOf(after);
    std::vector<std::string> records(newCount), data(newCount);
    std::vector<const std::string *> replaced(newCount, nullptr);
    bool rewritten = false, gvarRewritten = false;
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
        if (!recordOf(before, uint32_t(was), &ob, &on))
            continue;
        const bool same = on == nn && std::memcmp(ob, nb, nn) == 0;
        const TTGvarEdit told = edits ? edits[i] : TTGvarEdit();
        if (same)
            continue;
        // Glyph i's data in 'gvar' (which numbers the glyphs as the new
        // 'glyf' does), for the stored glyph it was.
        const uint8_t *gd = gvar + g.dataOffset + g.offsets[i];
        const uint32_t gl = g.offsets[i + 1] - g.offsets[i];
        if (told.told & TT_GVAR_TOLD_PASTED) {
            // Another glyph's outline and metrics: nothing of the old
            // glyph's variations belongs to it.
            out->unvaried.push_back(i);
            if (gl == 0)
                continue;
            data[i].clear();
            replaced[i] = &data[i];
            gvarRewritten = true;
            out->removed.push_back(i);
            out->why.push_back(TT_GVAR_LOST_PASTED);
            continue;
        }
        if (gl == 0)
            continue;
        Record o, a;
        if (!readRecord(ob, on, &o) || !readRecord(nb, nn, &a))
            return TT_SYNTAX_ERR;
        std::vector<Tuple> tuples;
        if (!readTuples(gd, gl, g.axes, o.points(), &tuples))
            continue; // the check after the write names it
        uint8_t why = 0;
        if (o.contours < 0 && a.contours < 0) {
            // A composite's deltas move its components: they hold while it
            // has as many (their glyph ids follow glyphs moved).
            if (o.components == a.components)
                continue;
            why = TT_GVAR_LOST_COMPONENTS;
        } else if (o.contours < 0 || a.contours < 0) {
            why = TT_GVAR_LOST_OUTLINE;
        } else if ((told.told & TT_GVAR_TOLD_EMPTIED) && (told.told & TT_GVAR_TOLD_ADDED)) {
            why = TT_GVAR_LOST_REPLACED;
        } else if (told.told & (TT_GVAR_TOLD_ADDED | TT_GVAR_TOLD_REMOVED)) {
            why = told.told & (TT_GVAR_TOLD_ADDED | TT_GVAR_TOLD_REMOVED);
        } else {
            Record s;
            const bool hasSource = told.source && readRecord(told.source, told.sourceLength, &s) && s.contours >= 0;
            Remapped m;
            // Without the store's record the glyph is matched by where its
            // points lie.
            const bool permuted = !hasSource || (told.told & TT_GVAR_TOLD_PERMUTED);
            if (remap(o, a, hasSource ? &s : nullptr, permuted, &m)) {
                bool fits = true;
                // The instructions address the points they were made for.
                Record k = recordOf(m, std::string(), a.overlap, &fits);
                // The stored points as they were (instructions or packing
                // changed): the glyph and its data stay.
                if (fits && samePoints(k, o) && samePoints(a, o))
                    continue;
                k.instructions = samePoints(k, a) ? a.instructions : samePoints(k, o) ? o.instructions : std::string();
                const std::string r = fits ? writeRecord(k) : std::string();
                const bool verbatim = samePoints(k, o);
                if (!r.empty() && !verbatim)
                    data[i] = writeTuples(carried(o, tuples, m), &fits);
                if (!r.empty() && fits) {
                    records[i] = r;
                    rewritten = true;
                    if (!verbatim) {
                        replaced[i] = &data[i];
                        gvarRewritten = true;
                    }
                    out->kept.push_back(i);
                    continue;
                }
                why = TT_GVAR_LOST_UNFIT;
            } else {
                const int32_t was2 = ttGlyfExplicitPoints(ob, on), now = ttGlyfExplicitPoints(nb, nn);
                why = now > was2 ? TT_GVAR_LOST_ADDED : now < was2 ? TT_GVAR_LOST_REMOVED : TT_GVAR_LOST_UNMATCHED;
            }
        }
        // The point data goes; the phantom points keep theirs, so that the
        // advances vary as before.
        bool fits = true;
        data[i] = writeTuples(phantomsOnly(tuples, o.points(), a.points()), &fits);
        replaced[i] = &data[i];
        gvarRewritten = true;
        out->removed.push_back(i);
        out->why.push_back(why);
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
    if (gvarRewritten || newCount != g.glyphs) {
        std::vector<int32_t> from(newCount, -1);
        for (uint32_t i = 0; i < newCount && i < g.glyphs; ++i)
            from[i] = int32_t(i);
        out->gvar = writeGvar(g, gvar, from, &replaced);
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

int16_t ttGvarVisitPhantoms(const uint8_t *gvar, uint32_t gvarLength, const TTGlyfBytes &font,
                            TTGvarPhantomVisit visit, void *ctx, std::vector<std::vector<float>> *peaks)
{
    Gvar g;
    if (!gvar || !readGvar(gvar, gvarLength, &g))
        return TT_SYNTAX_ERR;
    auto f2dot14 = [](uint16_t v) { return float(int16_t(v)) / 16384.0f; };
    auto shared = [&](uint32_t t, uint16_t a) {
        const uint8_t *p = gvar + g.sharedOffset + 2u * (t * g.axes + a);
        return f2dot14(uint16_t(p[0] << 8 | p[1]));
    };
    if (peaks) {
        peaks->clear();
        for (uint32_t t = 0; t < g.sharedTuples; ++t) {
            std::vector<float> p;
            for (uint16_t a = 0; a < g.axes; ++a)
                p.push_back(shared(t, a));
            peaks->push_back(p);
        }
    }
    std::vector<Tuple> tuples;
    std::vector<TTGvarPhantom> phantoms;
    for (uint32_t glyph = 0; glyph < g.glyphs; ++glyph) {
        const uint8_t *b = nullptr;
        uint32_t n = 0;
        Record r;
        if (!recordOf(font, glyph, &b, &n) || !readRecord(b, n, &r) ||
            !readTuples(gvar + g.dataOffset + g.offsets[glyph], g.offsets[glyph + 1] - g.offsets[glyph], g.axes,
                        r.points(), &tuples))
            continue;
        const uint32_t points = r.points();
        phantoms.clear();
        bool named = true;
        for (const Tuple &t : tuples) {
            TTGvarPhantom p;
            named = named && ((t.index & 0x8000) || (t.index & 0x0FFF) < g.sharedTuples);
            if (!named)
                break;
            for (uint16_t a = 0; a < g.axes; ++a) {
                const float peak = (t.index & 0x8000) ? f2dot14(t.peak[a]) : shared(t.index & 0x0FFF, a);
                p.peak.push_back(peak);
                p.start.push_back((t.index & 0x4000) ? f2dot14(t.inter[a]) : std::min(0.0f, peak));
                p.end.push_back((t.index & 0x4000) ? f2dot14(t.inter[g.axes + a]) : std::max(0.0f, peak));
            }
            for (int k = 0; k < 4; ++k) {
                p.dx[k] = t.dx[points + uint32_t(k)];
                p.dy[k] = t.dy[points + uint32_t(k)];
            }
            phantoms.push_back(std::move(p));
        }
        if (named)
            visit(ctx, glyph, phantoms);
    }
    return 0;
}

double ttVariationScalar(const std::vector<float> &start, const std::vector<float> &peak,
                         const std::vector<float> &end, const std::vector<float> &location)
{
    double scalar = 1.0;
    for (size_t a = 0; a < peak.size(); ++a) {
        const double s = a < start.size() ? start[a] : 0, p = peak[a], e = a < end.size() ? end[a] : 0;
        const double v = a < location.size() ? location[a] : 0;
        // Regions that do not hold together, or that cross the default,
        // leave the axis out.
        if (s > p || p > e || (s < 0 && e > 0 && p != 0) || p == 0 || v == p)
            continue;
        if (v <= s || v >= e)
            return 0.0;
        scalar *= v < p ? (v - s) / (p - s) : (e - v) / (e - p);
    }
    return scalar;
}
